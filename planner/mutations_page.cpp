// The mutations page: one check box per mutation.
#include <QCheckBox>
#include <QGroupBox>
#include <array>

#include "controls/controls.h"
#include "planner/main_window.h"

namespace planner {

using controls::place;
using controls::qstr;

namespace {

// The width of each mutation box (twips), fitted to its caption.
constexpr std::array<int, catalog::kMutationCount> kBoxWidths = {
    7815, 7575, 6375, 5895, 5175,  6375, 5175, 4575, 4215, 4815,
    5535, 5775, 7095, 9135, 10095, 9135, 9255, 9735, 7575};

}  // namespace

void MainWindow::buildMutationsPage(QGroupBox* page) {
    for (int mutation = 0; mutation < catalog::kMutationCount; ++mutation) {
        const int top = 360 * (mutation + 1);
        auto* box =
            place(new QCheckBox(qstr(catalog::kMutations[mutation].caption), page),
                  "Check" + QString::number(mutation + 1), {360, top, kBoxWidths[mutation], 360});
        connect(box, &QCheckBox::clicked, this,
                [this, mutation](bool checked) { mutationClicked(mutation, checked); });
        mutations_[mutation] = box;
    }
}

}  // namespace planner
