// The board as screen readers meet it through Qt's accessibility (AT-SPI on Linux): a table of
// cells, each named by the forms layer from the model, the keyboard's cursor their focus.
#pragma once

#include <QAccessibleWidget>
#include <map>

#include "forms/ReaderNews.h"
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
  // Tells the readers a handler's news: the cells it renamed, the game's end coming or going,
  // and, while the board has the focus, the cursor's move and the news of a press at its cell.
  void tell(const ReaderNews::News& news);
  // The focus on the cursor's cell, where the board has it.
  void tellFocus();
  // A cell's description: the news of a press there.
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
  void tellPress();

  // The cells' interfaces, made as they are asked for, by their index row by row.
  mutable std::map<int, QAccessible::Id> cells_;
  bool descriptionsBlank_ = false;  // while the readers are told the last news is gone
};

}  // namespace zorvik
