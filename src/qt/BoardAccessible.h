// The board as screen readers meet it through Qt's accessibility (AT-SPI on Linux): a table of
// cells, whose every answer is the game window's behaviour's (GameWindow's Reader...), and through
// which what the behaviour tells the readers goes out as Qt's events.
#pragma once

#include <QAccessibleWidget>
#include <map>

#include "forms/Unit1.h"
#include "game/Game.h"
#include "game/Geometry.h"

namespace zorvik {

class BoardView;

class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardView* board);
  ~BoardAccessible() override;

  // Makes the board's interface when a reader first asks for it; installed once, at no cost
  // until then.
  static void InstallFactory();
  // The interface of a cell of the board as it is now.
  QAccessibleInterface* cellOf(CellPos cell) const;
  // Tells the readers the event as Qt's accessibility event of the board or the cell.
  void relay(const ReaderEvent& event);
  // A cell's description: the news there, once.
  QString descriptionOf(CellPos cell) const;

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override { return QAccessible::Table; }
  QString text(QAccessible::Text type) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  BoardView* board() const;
  const Game& game() const;
  // The cell's news told, and then told gone.
  void tellNews(QAccessibleInterface* cell);

  // The cells' interfaces, made as they are asked for, by their index row by row.
  mutable std::map<int, QAccessible::Id> cells_;
};

}  // namespace zorvik
