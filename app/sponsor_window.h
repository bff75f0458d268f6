#pragma once

#include <QImage>
#include <QWidget>

namespace app {

// The window that invites the user to support the author: a caption and one picture.
class SponsorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SponsorWindow(QWidget* parent = nullptr);

    // The 335 × 406 picture the window shows.
    static QImage picture();
};

}  // namespace app
