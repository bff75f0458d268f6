#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QString>

namespace controls {

// A box that shows a number; the window disables it once built, so only the program writes
// it. Disabled, it keeps the toolkit's look but for its text colour, which it derives from
// the palette in use, and anew when that palette changes (a new desktop theme): a palette's
// own disabled text can stand out too little from the box for the planner's numbers, too
// pale on a light palette, too dark on a dark one.
class NumberBox : public QLineEdit {
    Q_OBJECT
  public:
    NumberBox(const QString& text, QWidget* parent);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void useReadableDisabledText();
};

}  // namespace controls
