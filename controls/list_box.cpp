#include "controls/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace controls {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = selectedItems();
        if (!selected.isEmpty()) emit rowChosen(row(selected.first()));
    });
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // Focus gives the list a current row without selecting it, so the first arrow key would
    // step past that row; it selects the first row instead.
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (arrow && count() > 0 && selectedItems().isEmpty()) {
        setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(0));
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    QListWidgetItem* pressed = itemAt(event->position().toPoint());
    const bool alreadySelected = pressed && pressed->isSelected();
    QListWidget::mousePressEvent(event);
    if (alreadySelected) emit rowChosen(row(pressed));
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // Ctrl+click on the selected row would leave the list with no selection.
    return command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate
                                                           : command;
}

}  // namespace controls
