/*
 * Presents each FlexGrid to assistive technology as a table whose children are light cell
 * interfaces, made on first request and found again by flat index. A factory, installed once,
 * builds the table interface for any object whose class name is FlexGrid. Cells take their name,
 * place and focus from the grid on every query, so they follow later changes without being
 * rebuilt. The grid reports cursor moves and name changes through notify, which sends the flat
 * cell index as the event's child.
 */
#include "controls/FlexGridAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "controls/FlexGrid.h"

namespace orv::ui {
namespace {

// One cell: named by the grid's namer, placed where the grid paints it.
class GridCell : public QAccessibleInterface {
public:
    // Not backed by a QObject; a cell is known only by its flat index into its grid.
    GridCell(FlexGrid* grid, int index) : grid_(grid), index_(index) {}

    // The QPointer clears when the grid is destroyed, and a grid that shrinks leaves the cells
    // past its new size invalid.
    bool isValid() const override { return grid_ && index_ < grid_->Rows() * grid_->Cols(); }
    QObject* object() const override { return nullptr; }
    // The cell belongs to the window of the grid's top-level widget.
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return grid_->CellAccessibleName(col(), row());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = grid_->CellRect(col(), row());
        // Cell rectangles are in grid pixels, and assistive technology wants screen coordinates.
        return {grid_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.invisible = !grid_->isVisible();
        // The focused cell follows the cursor while it is shown, even when it is not drawn.
        s.focused =
            grid_->CursorShown() && grid_->CursorCol() == col() && grid_->CursorRow() == row();
        return s;
    }

private:
    // Worked out from the grid's current column count on each query, so after SetCols the same
    // index names a different cell.
    int col() const { return index_ % grid_->Cols(); }
    int row() const { return index_ / grid_->Cols(); }

    QPointer<FlexGrid> grid_;
    int index_;
};

class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(FlexGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The cell interfaces were registered with Qt and are only reachable by id, so they are
    // deleted through those ids.
    ~GridAccessible() override {
        for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    }

    // A grid whose cells mean nothing to the player is decoration: a screen
    // reader passes over it.
    int childCount() const override {
        return grid()->HasCellNames() ? grid()->Rows() * grid()->Cols() : 0;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!grid()->HasCellNames()) s.invisible = true;
        return s;
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (auto found = cells_.find(index); found != cells_.end())
            return QAccessible::accessibleInterface(found->second);
        // Created on first request and cached by index, so later queries get the same interface
        // back.
        auto* cell = new GridCell(grid(), index);
        cells_[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child) return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates. It is found by testing each cell rectangle in
        // turn, which leaves grid lines matching no cell.
        const QPoint at = grid()->mapFromGlobal(QPoint(x, y));
        for (int r = 0; r < grid()->Rows(); ++r)
            for (int c = 0; c < grid()->Cols(); ++c)
                if (grid()->CellRect(c, r).contains(at)) return child(r * grid()->Cols() + c);
        return nullptr;
    }
    // With no cursor shown, no cell has focus.
    QAccessibleInterface* focusChild() const override {
        if (!grid()->CursorShown()) return nullptr;
        return child(grid()->CursorRow() * grid()->Cols() + grid()->CursorCol());
    }

private:
    FlexGrid* grid() const { return static_cast<FlexGrid*>(widget()); }

    mutable std::map<int, QAccessible::Id> cells_;
};

// Matched by exact class name; any other object gets nullptr, which lets the other factories
// handle it.
QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(FlexGrid::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new GridAccessible(static_cast<FlexGrid*>(object));
    return nullptr;
}

void notify(FlexGrid* grid, int index, QAccessible::Event type) {
    QAccessibleEvent event(grid, type);
    // The child index tells the reader which cell changed, not just that the table did.
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallGridAccessibility() {
    // A function-local static is initialised only once, so the first grid installs the factory and
    // later grids do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

void GridCursorMoved(FlexGrid* grid, int index) {
    notify(grid, index, QAccessible::Focus);
}

void GridCellNameChanged(FlexGrid* grid, int index) {
    notify(grid, index, QAccessible::NameChanged);
}

}  // namespace orv::ui
