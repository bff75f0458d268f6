// The mutations page: one check box per mutation.
#include <QCheckBox>
#include <QGroupBox>

#include "planner/controls.h"
#include "planner/main_window.h"

namespace planner {

void MainWindow::buildMutationsPage(QGroupBox* page) {
    for (int mutation = 0; mutation < catalog::kMutationCount; ++mutation) {
        const catalog::Mutation& info = catalog::kMutations[mutation];
        const int top = 360 * (mutation + 1);
        auto* box = place(new QCheckBox(qstr(info.caption), page),
                          "Check" + QString::number(mutation + 1), {360, top, info.width, 360});
        connect(box, &QCheckBox::clicked, this,
                [this, mutation](bool checked) { mutationClicked(mutation, checked); });
        mutations_[mutation] = box;
    }
}

}  // namespace planner
