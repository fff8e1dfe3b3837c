// The battle grid: clicks pick cells, cells keep their own colour, picture and
// text, and the colour stays visible around an opaque picture.
#include <QPaintEvent>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>
#include <utility>

#include "controls/FlexGrid.h"
#include "core/Fatal.h"
#include "core/ThrowOnFatal.h"

using namespace orv;
using namespace orv::ui;

using orv::testkit::FatalThrown;
using orv::testkit::throwOnFatal;

namespace {

// 19 x 9 cells of 450 twips, sized to its cells plus the grid lines, as the
// battle screen sets its fields up.
void setUpLikeTheBattle(FlexGrid& grid) {
    // Columns and rows are given their count before their sizes, and the widget size is then
    // worked out from ColWidth(0), RowHeight(0) and GridLineWidth() as the grid reports them: 19
    // cells with 18 lines between them across, 9 cells with 8 lines down. The pixel size this
    // gives is what cellsAreThirtyPixelsWithTheirGridLine checks.
    grid.SetCols(19);
    grid.SetRows(9);
    for (int c = 0; c < 19; ++c) grid.SetColWidth(c, 450);
    for (int r = 0; r < 9; ++r) grid.SetRowHeight(r, 450);
    grid.SetWidthTwips(19 * grid.ColWidth(0) + 18 * grid.GridLineWidth());
    grid.SetHeightTwips(9 * grid.RowHeight(0) + 8 * grid.GridLineWidth());
}

// RGB32 has no alpha, so every picture made here is fully opaque and pixel checks see exactly its
// colour.
QImage filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Counts what the grid repaints.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    int paints = 0;
    // Returning false lets every paint event still reach the grid. `painted` collects the union of
    // all regions repainted since the filter was installed.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(e)->region();
            ++paints;
        }
        return false;
    }
};

}  // namespace

class FlexGridTest : public QObject {
    Q_OBJECT
private slots:
    // Cells step 30 pixels apart: a 29-pixel cell plus one grid-line pixel. Cell (18, 8) starts at
    // 18 * 30 = 540 and 8 * 30 = 240, so the last column ends at 569 and the last row at 269.
    void cellsAreThirtyPixelsWithTheirGridLine() {
        FlexGrid grid;
        setUpLikeTheBattle(grid);
        QCOMPARE(grid.size(), QSize(571, 271));
        QCOMPARE(grid.CellRect(0, 0), QRect(0, 0, 29, 29));
        QCOMPARE(grid.CellRect(1, 0), QRect(30, 0, 29, 29));
        QCOMPARE(grid.CellRect(18, 8), QRect(540, 240, 29, 29));
    }

    void clickMakesTheCellCurrentAndRaisesClickOnce() {
        FlexGrid grid;
        setUpLikeTheBattle(grid);
        QSignalSpy clicks(&grid, &FlexGrid::Click);
        int colAtClick = -1;
        int rowAtClick = -1;
        // The lambda reads Col() and Row() inside the Click handler, which proves the current cell
        // is already set when the signal fires.
        connect(&grid, &FlexGrid::Click, this, [&] {
            colAtClick = grid.Col();
            rowAtClick = grid.Row();
        });

        // Each cell is 0..28 wide, so its center sits 14 pixels in. Cell (5, 3) is clicked at (150
        // + 14, 90 + 14) = (164, 104).
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(5, 3).center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(colAtClick, 5);  // already current when Click is raised
        QCOMPARE(rowAtClick, 3);

        // The grid line is part of its cell: the last pixel of the last cell.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(569, 269));
        // Pixel 569 lies just past cell 18's 540..568, on its grid line, and still selects column
        // 18.
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(grid.Col(), 18);
        QCOMPARE(grid.Row(), 8);

        // Beyond the last column and below the last row nothing happens.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(570, 10));
        // Row 8 ends at 269 including its grid line, so y = 270 falls below the grid. The
        // right-button click that follows must not raise Click either.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(10, 270));
        QTest::mouseClick(&grid, Qt::RightButton, {}, grid.CellRect(0, 0).center());
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(grid.Col(), 18);
        QCOMPARE(grid.Row(), 8);
    }

    void eachCellKeepsItsOwnProperties() {
        FlexGrid grid;
        setUpLikeTheBattle(grid);
        const QImage piece = filled({30, 30}, Qt::red);
        // SetCol and SetRow pick the current cell. The SetCell* calls below then act only on that
        // cell.
        grid.SetCol(7);
        grid.SetRow(2);
        grid.SetCellBackColor(Rgb(0, 255, 0));
        grid.SetCellPicture(piece);
        grid.SetCellText(QStringLiteral("指"));
        grid.SetCellFontSize(18);

        QVERIFY(grid.HasCellBackColor(7, 2));
        QCOMPARE(grid.CellBackColorAt(7, 2), Rgb(0, 255, 0));
        QCOMPARE(grid.CellPictureAt(7, 2), piece);
        QCOMPARE(grid.CellTextAt(7, 2), QStringLiteral("指"));
        QCOMPARE(grid.CellFontSizeAt(7, 2), 18.0f);
        // Neighbours in both directions are untouched.
        for (auto [c, r] : {std::pair{6, 2}, {8, 2}, {7, 1}, {7, 3}, {2, 7}}) {
            // The pair (2, 7) is cell (7, 2) with column and row swapped, which catches storage
            // indexed the wrong way round.
            QVERIFY(!grid.HasCellBackColor(c, r));
            // A cell with no colour of its own still reports white, so only HasCellBackColor tells
            // the two cases apart.
            QCOMPARE(grid.CellBackColorAt(c, r), Long{0x00FFFFFF});
            QVERIFY(grid.CellPictureAt(c, r).isNull());
            QVERIFY(grid.CellTextAt(c, r).isEmpty());
        }

        // Growing and shrinking keeps the cells that remain where they were.
        grid.SetCols(20);
        grid.SetRows(10);
        QCOMPARE(grid.CellTextAt(7, 2), QStringLiteral("指"));
        QCOMPARE(grid.CellPictureAt(7, 2), piece);
        // Cell (19, 9) exists only after growing to 20 x 10 and starts out empty.
        QVERIFY(grid.CellTextAt(19, 9).isEmpty());
        // At 8 x 3 the cell (7, 2) is the last one left, and it keeps its colour.
        grid.SetCols(8);
        grid.SetRows(3);
        QCOMPARE(grid.CellBackColorAt(7, 2), Rgb(0, 255, 0));
    }

    void cellColourFramesAnOpaquePicture() {
        FlexGrid grid;
        setUpLikeTheBattle(grid);
        const QColor sprite(200, 0, 0);
        grid.SetCol(2);
        grid.SetRow(1);
        grid.SetCellPicture(filled({30, 30}, sprite));
        grid.SetCellBackColor(Rgb(255, 255, 0));
        grid.SetCol(3);
        // The row stays 1, so this sets the picture of cell (3, 1), which has no colour.
        grid.SetCellPicture(filled({30, 30}, sprite));  // no colour: no frame

        // grab() renders the grid to a pixmap without showing it on screen.
        const QImage shot = grid.grab().toImage();
        const QRect framed = grid.CellRect(2, 1);
        const QColor yellow(255, 255, 0);
        // The colour shows in the top-left three pixels and at the bottom-right corner, and the
        // picture starts 3 pixels in. This holds even though the picture is 30 x 30 and the cell
        // only 29 x 29.
        QCOMPARE(shot.pixelColor(framed.topLeft()), yellow);
        QCOMPARE(shot.pixelColor(framed.topLeft() + QPoint(2, 2)), yellow);
        QCOMPARE(shot.pixelColor(framed.bottomRight()), yellow);
        QCOMPARE(shot.pixelColor(framed.topLeft() + QPoint(3, 3)), sprite);
        QCOMPARE(shot.pixelColor(framed.center()), sprite);
        // The picture stays inside its cell: the grid line is dark grey.
        QCOMPARE(shot.pixelColor(framed.right() + 1, framed.center().y()), QColor(128, 128, 128));
        QCOMPARE(shot.pixelColor(framed.center().x(), framed.bottom() + 1), QColor(128, 128, 128));

        const QRect plain = grid.CellRect(3, 1);
        // With no colour set, the picture starts at the cell's very first pixel.
        QCOMPARE(shot.pixelColor(plain.topLeft()), sprite);
        // Cell (4, 1) has neither colour nor picture and shows white.
        QCOMPARE(shot.pixelColor(grid.CellRect(4, 1).center()), QColor(Qt::white));
        // A shot changes the picture: the new one shows.
        grid.SetCellPicture(filled({30, 30}, Qt::blue));
        QCOMPARE(grid.grab().toImage().pixelColor(plain.center()), QColor(Qt::blue));
    }

    void changingACellRepaintsOnlyThatCell() {
        FlexGrid grid;
        setUpLikeTheBattle(grid);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Waiting lets the first paints finish before the recorder is installed, so it sees only
        // the repaint caused below.
        QTest::qWait(50);
        PaintRecorder recorder;
        grid.installEventFilter(&recorder);

        grid.SetCol(4);
        grid.SetRow(6);
        grid.SetCellBackColor(Rgb(255, 200, 200));
        // QTRY_VERIFY keeps running the event loop until the repaint arrives or the test times
        // out.
        QTRY_VERIFY(recorder.paints > 0);
        // Cell (4, 6) starts at 4 * 30 = 120 and 6 * 30 = 180. The 30 x 30 region includes its
        // grid-line pixels.
        QCOMPARE(recorder.painted.boundingRect(), QRect(120, 180, 30, 30));
    }

    void outOfRangeCellsStopTheGame() {
        // From here on the fatal path throws FatalThrown instead of stopping the program.
        throwOnFatal();
        FlexGrid grid;
        setUpLikeTheBattle(grid);
        grid.SetCol(18);
        grid.SetRow(8);
        // 19 and 9 are one past the last column index 18 and the last row index 8.
        QVERIFY_THROWS_EXCEPTION(FatalThrown, grid.SetCol(19));
        QVERIFY_THROWS_EXCEPTION(FatalThrown, grid.SetRow(9));
        QVERIFY_THROWS_EXCEPTION(FatalThrown, grid.SetCol(-1));
        // Reads out of range fail the same way setters do.
        QVERIFY_THROWS_EXCEPTION(FatalThrown, grid.CellTextAt(0, 9));
        QVERIFY_THROWS_EXCEPTION(FatalThrown, grid.ColWidth(19));
        // Failed setters leave the current cell where it was.
        QCOMPARE(grid.Col(), 18);
        QCOMPARE(grid.Row(), 8);
        try {
            grid.SetRow(9);
        } catch (const FatalThrown& e) {
            QCOMPARE(QString::fromStdString(e.what()),
                     QStringLiteral("Invalid row or column value"));
        }
        // Clears the handler, which throwOnFatal keeps re-installing, so later tests get the
        // normal fatal path.
        SetFatalHandler(nullptr);
    }
};

QTEST_MAIN(FlexGridTest)
#include "FlexGridTest.moc"
