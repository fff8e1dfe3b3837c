/*
 * Keeps a grid's sizes in twips and turns them into pixel edges, paints each cell's colour,
 * picture, text and keyboard cursor from those edges, and turns a left press-and-release into the
 * current cell plus a Click signal. The column and row sizes, the cell vector and the edge vectors
 * must agree on cols_ and rows_, so every size change rebuilds the edges and repaints. A change of
 * the game's scale throws away every cached scaled picture and derives the pixel geometry again
 * from the stored twips. Cursor moves and name changes are passed on to the accessibility layer by
 * flat cell index.
 */
#include "controls/FlexGrid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "controls/Controls.h"
#include "controls/FlexGridAccessible.h"
#include "controls/Twips.h"
#include "core/Fatal.h"

namespace orv::ui {
namespace {

// Given to each column and row the grid starts with or gains through SetCols or SetRows, until a
// size is set for it.
constexpr int kDefaultColWidth = 960;  // twips
constexpr int kDefaultRowHeight = 240;
constexpr int kFrameWidth = 3;  // pixels of the cell colour kept around a picture
// Painted under the cells, so the strip each cell leaves at its right and bottom shows as the grid
// line, and any area past the last column or row shows the same colour.
const QColor kGridLineColor(0x80, 0x80, 0x80);
// The cursor: a dark line and a bright one inside the colour rim, seen on
// every field picture and next to every answer colour.
constexpr int kCursorWidth = 2;
const QColor kCursorDark(0x10, 0x10, 0x10);
const QColor kCursorBright(0x00, 0xE0, 0xFF);

}  // namespace

// The vectors are sized from the default 2 by 2 dimensions before the edges are derived, because
// updateEdges reads the size vectors.
FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent) {
    colWidths_.assign(static_cast<size_t>(cols_), kDefaultColWidth);
    rowHeights_.assign(static_cast<size_t>(rows_), kDefaultRowHeight);
    cells_.resize(static_cast<size_t>(cols_ * rows_));
    updateEdges();
    // The cells cover the whole widget; nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallGridAccessibility();
    // Scaled pictures are dropped so the next paint rebuilds them at the new size. Pixel geometry
    // is taken again from twips_ only when SetTwipsGeometry or the twip setters have made it a
    // valid rectangle.
    connect(&ScaleEvents::Instance(), &ScaleEvents::changed, this, [this] {
        for (Cell& c : cells_) c.scaled = QImage();
        updateEdges();
        if (twips_.isValid())
            setGeometry(PxRect(twips_.x(), twips_.y(), twips_.width(), twips_.height()));
        update();
    });
}

// The epsilon keeps a product that should be whole from flooring one short. At scale 2 the line is
// 2 pixels and at 1.5 it is 1; at 0.75 the floor gives 0, which the max raises to 1.
int FlexGrid::DrawnLineWidth() const {
    return std::max(1, static_cast<int>(std::floor(GridLineWidth() * GameScale() + 1e-9)));
}

// The twip rectangle is kept so that a later change of scale can place the grid again.
void FlexGrid::SetTwipsGeometry(int left, int top, int width, int height) {
    twips_ = QRect(left, top, width, height);
    setGeometry(PxRect(left, top, width, height));
}

// resizeCells runs while rows_ still holds the old count, because it reads the old cells through
// cell(), which indexes with the old cols_. The current row is then clamped: going from 5 rows to
// 3 with row 4 current leaves row 2 current.
void FlexGrid::SetRows(int rows) {
    if (rows < 1) FatalError("Invalid Rows value " + std::to_string(rows));
    resizeCells(cols_, rows);
    rowHeights_.resize(static_cast<size_t>(rows), kDefaultRowHeight);
    rows_ = rows;
    row_ = std::min(row_, rows_ - 1);
    updateEdges();
    update();
}

void FlexGrid::SetCols(int cols) {
    if (cols < 1) FatalError("Invalid Cols value " + std::to_string(cols));
    resizeCells(cols, rows_);
    colWidths_.resize(static_cast<size_t>(cols), kDefaultColWidth);
    cols_ = cols;
    col_ = std::min(col_, cols_ - 1);
    updateEdges();
    update();
}

// Cells that stay keep their contents, as when a grid grows or shrinks.
void FlexGrid::resizeCells(int cols, int rows) {
    // Each cell in the overlap is moved from its old flat index to its new one. Widening a 2 by 2
    // grid to 3 columns moves cell (1,1) from index 3 to index 1*3+1 = 4. New cells keep Cell's
    // defaults.
    std::vector<Cell> next(static_cast<size_t>(cols * rows));
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            next[static_cast<size_t>(r * cols + c)] = std::move(cell(c, r));
    cells_ = std::move(next);
}

// Any out-of-range column or row ends the game through FatalError, with no return value.
void FlexGrid::checkCell(int col, int row) const {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        FatalError("Invalid row or column value");
}

// The row is already in range, so only the new column is really tested.
void FlexGrid::SetCol(int col) {
    checkCell(col, row_);
    col_ = col;
}

void FlexGrid::SetRow(int row) {
    checkCell(col_, row);
    row_ = row;
}

int FlexGrid::ColWidth(int col) const {
    checkCell(col, 0);
    return colWidths_[static_cast<size_t>(col)];
}

int FlexGrid::RowHeight(int row) const {
    checkCell(0, row);
    return rowHeights_[static_cast<size_t>(row)];
}

// Zero is allowed; a zero-width column gets an empty cell rectangle, and paintEvent skips it.
void FlexGrid::SetColWidth(int col, int twips) {
    checkCell(col, 0);
    if (twips < 0) FatalError("Invalid ColWidth value " + std::to_string(twips));
    colWidths_[static_cast<size_t>(col)] = twips;
    updateEdges();
    update();
}

void FlexGrid::SetRowHeight(int row, int twips) {
    checkCell(0, row);
    if (twips < 0) FatalError("Invalid RowHeight value " + std::to_string(twips));
    rowHeights_[static_cast<size_t>(row)] = twips;
    updateEdges();
    update();
}

// Edges come from running twip sums, so rounding never piles up across a row.
void FlexGrid::updateEdges() {
    // Each edge is the pixel value of a running twip total, not a sum of rounded widths, so no
    // column is off by more than one rounding. With 450-twip columns at 15 twips per pixel, the
    // edges are 0, 30 and 60.
    auto edges = [](const std::vector<int>& sizes, std::vector<int>& out) {
        out.assign(1, 0);
        long long sum = 0;
        for (int s : sizes) {
            sum += s;
            out.push_back(Px(static_cast<int>(sum)));
        }
    };
    edges(colWidths_, colEdges_);
    edges(rowHeights_, rowEdges_);
}

// Only the size changes; the position stays where it is. The twip value is kept so the next scale
// change reapplies it.
void FlexGrid::SetWidthTwips(int twips) {
    twips_.setWidth(twips);
    resize(Px(twips), height());
}
void FlexGrid::SetHeightTwips(int twips) {
    twips_.setHeight(twips);
    resize(width(), Px(twips));
}

// Row-major: a cell's index is row * cols_ + col, the same index passed to the accessibility
// layer.
FlexGrid::Cell& FlexGrid::cell(int col, int row) {
    return cells_[static_cast<size_t>(row * cols_ + col)];
}

const FlexGrid::Cell& FlexGrid::cell(int col, int row) const {
    return cells_[static_cast<size_t>(row * cols_ + col)];
}

void FlexGrid::SetCellBackColor(Long color) {
    // Masking to 24 bits keeps any colour that has been set at zero or above, so it can never be
    // mistaken for the -1 that means never set.
    cell(col_, row_).backColor = color & 0x00FFFFFF;
    update(outerRect(col_, row_));
}

void FlexGrid::SetCellPicture(const QImage& picture) {
    cell(col_, row_).picture = picture;
    // Clearing the cache makes the next paint scale the new picture.
    cell(col_, row_).scaled = QImage();
    update(outerRect(col_, row_));
}

void FlexGrid::SetCellText(const QString& text) {
    cell(col_, row_).text = text;
    update(outerRect(col_, row_));
}

void FlexGrid::SetCellFontSize(float points) {
    cell(col_, row_).fontSize = points;
    update(outerRect(col_, row_));
}

bool FlexGrid::HasCellBackColor(int col, int row) const {
    checkCell(col, row);
    return cell(col, row).backColor >= 0;
}

Long FlexGrid::CellBackColorAt(int col, int row) const {
    checkCell(col, row);
    // An unset cell reads as white, the colour paintEvent gives it.
    return HasCellBackColor(col, row) ? cell(col, row).backColor : Long{0x00FFFFFF};
}

QImage FlexGrid::CellPictureAt(int col, int row) const {
    checkCell(col, row);
    return cell(col, row).picture;
}

QString FlexGrid::CellTextAt(int col, int row) const {
    checkCell(col, row);
    return cell(col, row).text;
}

float FlexGrid::CellFontSizeAt(int col, int row) const {
    checkCell(col, row);
    return cell(col, row).fontSize;
}

QRect FlexGrid::outerRect(int col, int row) const {
    checkCell(col, row);
    // checkCell also guards the col + 1 and row + 1 edge lookups, since both edge vectors hold one
    // more entry than there are columns or rows.
    const int x = colEdges_[static_cast<size_t>(col)];
    const int y = rowEdges_[static_cast<size_t>(row)];
    return {x, y, colEdges_[static_cast<size_t>(col) + 1] - x,
            rowEdges_[static_cast<size_t>(row) + 1] - y};
}

QRect FlexGrid::CellRect(int col, int row) const {
    // The line is taken from the right and bottom only. A 30-pixel column with a 1-pixel line has
    // a 29-pixel cell.
    return outerRect(col, row).adjusted(0, 0, -DrawnLineWidth(), -DrawnLineWidth());
}

bool FlexGrid::cellAt(QPoint pos, int& col, int& row) const {
    // upper_bound finds the first edge past the point, and the column is the one before it. With
    // edges {0, 30, 60}, x = 30 gives column 1, and x = 60 finds no edge, so the point is outside
    // the grid.
    const auto c = std::upper_bound(colEdges_.begin(), colEdges_.end(), pos.x());
    const auto r = std::upper_bound(rowEdges_.begin(), rowEdges_.end(), pos.y());
    // For a negative coordinate, upper_bound returns the first edge and the index would be -1, so
    // the sign is tested as well.
    if (pos.x() < 0 || pos.y() < 0 || c == colEdges_.end() || r == rowEdges_.end()) return false;
    col = static_cast<int>(c - colEdges_.begin()) - 1;
    row = static_cast<int>(r - rowEdges_.begin()) - 1;
    return true;
}

void FlexGrid::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Picture sizes are reckoned in device pixels, so a high-density screen gets a sharp image
    // instead of one stretched up.
    const qreal ratio = devicePixelRatioF();
    const int frame = std::max(1, ScaledPx(kFrameWidth));
    const int line = std::max(1, ScaledPx(1));
    // Beyond the last column and row: the grid's dark backdrop.
    p.fillRect(event->rect(), kGridLineColor);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            const QRect outer = outerRect(c, r);
            if (!outer.intersects(event->rect())) continue;
            const QRect content = CellRect(c, r);
            // A cell whose line leaves it no room, or whose width or height is zero, draws
            // nothing.
            if (content.isEmpty()) continue;
            Cell& cl = cell(c, r);
            const QColor back = cl.backColor >= 0 ? FromBgr(cl.backColor) : QColor(Qt::white);
            p.save();
            p.setClipRect(content);
            // An opaque picture over the whole cell leaves nothing of its colour.
            const bool covered =
                !cl.scaled.isNull() && !cl.scaled.hasAlphaChannel() &&
                cl.scaled.size() == QSize(int(std::lround(content.width() * ratio)),
                                          int(std::lround(content.height() * ratio)));
            // The test uses the cache from an earlier paint. On a cell's first paint the cache is
            // null, so the colour is always filled first.
            if (!covered) p.fillRect(content, back);
            if (!cl.picture.isNull()) {
                // The picture at the game's scale, made for the device's pixels.
                const QSize want = ScaledPictureSize(cl.picture.size(), ratio);
                // The cache is rebuilt only when the wanted size differs, which happens on first
                // paint, after a new picture, or after the scale cache was dropped.
                if (cl.scaled.size() != want) {
                    cl.scaled = SharpScaledKept(cl.picture, want);
                    // With the device ratio set, drawImage places the image at its logical size,
                    // so it fills the cell instead of being drawn at device size.
                    if (cl.scaled.devicePixelRatio() != ratio) cl.scaled.setDevicePixelRatio(ratio);
                }
                p.drawImage(content.topLeft(), cl.scaled);
            }
            // The sprite covers most of the cell; a rim of the cell's colour
            // keeps the answer readable next to it.
            if (cl.backColor >= 0) {
                // Four bands, each f pixels wide, painted over the edges of the picture, only when
                // the cell has a colour of its own.
                const int f = frame;
                p.fillRect(content.x(), content.y(), content.width(), f, back);
                p.fillRect(content.x(), content.bottom() - f + 1, content.width(), f, back);
                p.fillRect(content.x(), content.y(), f, content.height(), back);
                p.fillRect(content.right() - f + 1, content.y(), f, content.height(), back);
            }
            if (CursorDrawn() && c == cursorCol_ && r == cursorRow_) {
                // Rings of whole pixels, `line` wide each, drawn as filled bands.
                const QRect inner = content.adjusted(frame, frame, -frame, -frame);
                auto ring = [&](const QRect& r, const QColor& colour) {
                    p.fillRect(r.x(), r.y(), r.width(), line, colour);
                    p.fillRect(r.x(), r.bottom() - line + 1, r.width(), line, colour);
                    p.fillRect(r.x(), r.y(), line, r.height(), colour);
                    p.fillRect(r.right() - line + 1, r.y(), line, r.height(), colour);
                };
                // The dark ring lies just inside the rim, and each bright ring is one line further
                // in. With a 1-pixel line and a 3-pixel rim, the dark ring is at inset 3 and the
                // bright rings at 4 and 5.
                ring(inner, kCursorDark);
                for (int i = 1; i <= kCursorWidth; ++i)
                    ring(inner.adjusted(i * line, i * line, -i * line, -i * line), kCursorBright);
            }
            if (!cl.text.isEmpty()) {
                QFont font = this->font();
                // Points become pixels at 96 per inch, then go to the game's scale. The default 9
                // points gives 12 pixels before scaling.
                font.setPixelSize(std::max(1, ScaledPx(cl.fontSize * 96 / 72)));
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(content, Qt::AlignCenter, cl.text);
            }
            // Undoes this cell's clip, so the next cell paints with the full clip region.
            p.restore();
        }
    }
}

// The old cursor cell is repainted before the new one, so the outline leaves it. The cell is also
// announced even when the cursor is not drawn.
void FlexGrid::ShowCursorAt(int col, int row) {
    checkCell(col, row);
    if (cursorShown_) update(outerRect(cursorCol_, cursorRow_));
    cursorShown_ = true;
    cursorCol_ = col;
    cursorRow_ = row;
    update(outerRect(col, row));
    // The index is row-major: column 2 of row 1 in a 4-column grid is 6.
    GridCursorMoved(this, row * cols_ + col);
}

void FlexGrid::SetCursorDrawn(bool drawn) {
    // Setting the value it already has causes no repaint.
    if (cursorDrawn_ == drawn) return;
    cursorDrawn_ = drawn;
    if (cursorShown_) update(outerRect(cursorCol_, cursorRow_));
}

void FlexGrid::HideCursor() {
    if (!cursorShown_) return;
    cursorShown_ = false;
    update(outerRect(cursorCol_, cursorRow_));
}

QString FlexGrid::CellAccessibleName(int col, int row) const {
    checkCell(col, row);
    // With no namer, every cell reads as empty.
    return namer_ ? namer_(col, row) : QString();
}

void FlexGrid::CellNameChanged(int col, int row) {
    checkCell(col, row);
    GridCellNameChanged(this, row * cols_ + col);
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    // Cleared first, so a press with another button or outside every cell cancels a click left
    // pending.
    pressed_ = false;
    int c = 0;
    int r = 0;
    if (event->button() != Qt::LeftButton || !cellAt(event->position().toPoint(), c, r)) return;
    // The press picks the cell; the release completes the click, so the game
    // reacts to a finished click (and may open a box) with no button held.
    col_ = c;
    row_ = r;
    pressed_ = true;
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // The release needs only to land inside the grid, not on the pressed cell. The current cell
    // stays the one the press chose, and a release outside fires no Click.
    if (rect().contains(event->position().toPoint())) emit Click();
}

}  // namespace orv::ui
