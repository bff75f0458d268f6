#pragma once

#include <QListWidget>

namespace controls {

// A single-selection list whose row, once chosen, stays selected until the user chooses
// another. Every list of the program is one.
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent);

  signals:
    // The user chose a row: selected it with the mouse or the keyboard, or clicked the row
    // already selected. Emitted once per choice.
    void rowChosen(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

}  // namespace controls
