#pragma once

#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "catalog/fields.h"
#include "catalog/mutations.h"
#include "planner/build_model.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace controls {
class ListBox;
}

namespace planner {

// The planner's working window: notice strip, attribute panel and the three pages.
// It shows the build model's texts and forwards the user's clicks to it.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    // `streamPageAddress` is the page the credits button opens; its caption shows it.
    explicit MainWindow(const QString& streamPageAddress, QWidget* parent = nullptr);

    const BuildModel& model() const { return model_; }

  signals:
    void resetRequested();
    void sponsorWindowRequested();
    void effectWindowRequested();
    void streamPageRequested();
    void communityPageRequested();

  private:
    enum Page { PerksPage, MutationsPage, SummaryPage };

    // One attribute's controls on the attribute panel and on the perks page.
    struct AttributeControls {
        QPushButton* stepDown = nullptr;
        QPushButton* stepUp = nullptr;
        QLineEdit* value = nullptr;
        QPushButton* rankDown = nullptr;
        QPushButton* rankUp = nullptr;
        QLineEdit* rank = nullptr;
        QLineEdit* freePoints = nullptr;
        controls::ListBox* perks = nullptr;
    };

    void buildNoticeStrip(const QString& streamPageAddress);
    void buildPageSelector();
    void buildAttributePanel();
    void buildBonusGrid();
    void buildPerksPage(QGroupBox* page);
    void buildPerkColumn(QGroupBox* page, int attribute);
    void buildPerkInfoPanel(QGroupBox* page);
    void buildMutationsPage(QGroupBox* page);
    void buildSummaryPage(QGroupBox* page);
    void setFocusOrder();
    void disableNumberBoxes();

    void choosePage(Page page);
    void showPage(Page page);
    void stepAttribute(int attribute, bool up);
    void perkRowChosen(int attribute, int perk);
    void changePerkRank(int attribute, bool up);
    void mutationClicked(int mutation, bool checked);

    void showNumbers();
    void showSelectedPerkRow(int attribute);
    void showPerkInfoPanel();

    BuildModel model_;
    std::array<AttributeControls, catalog::kAttributeCount> attributes_;
    QLineEdit* remainingPoints_ = nullptr;
    std::vector<std::pair<catalog::Field, QLabel*>> fieldLabels_;
    std::array<QRadioButton*, 3> pageSelectors_{};
    std::array<QGroupBox*, 3> pages_{};
    QPushButton* showEffects_ = nullptr;
    QLabel* effectText_ = nullptr;
    std::array<QLabel*, 4> rankCostLabels_{};  // captions and values, in showing order
    QLabel* rankValue_ = nullptr;
    QLabel* costValue_ = nullptr;
    std::array<QCheckBox*, catalog::kMutationCount> mutations_{};
    controls::ListBox* summary_ = nullptr;
    std::vector<QWidget*> panelButtons_;  // reset, links and sponsor, in focus order
};

}  // namespace planner
