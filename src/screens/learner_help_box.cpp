// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/learner_help_box.h"

#include "app/label_button.h"
#include "app/learner_help_setting.h"
#include "app/metrics.h"
#include "app/palette.h"

#include <QCheckBox>

#include <algorithm>

namespace qb {

namespace {
using palette::kBeige;
// Where the controls stand, in twips from the box's own top left corner.
namespace place {
using metrics::TwipsRect;
constexpr int kWidth = 5500, kHeight = 300;
constexpr TwipsRect kBox{0, (kHeight - 215) / 2, 215, 215};  // chkLearnerHelp
constexpr int kBoxTick = 195;                                // the box's tick square
constexpr TwipsRect kCaption{300, 0, kWidth - 300, kHeight}; // lblLearnerHelp
} // namespace place
} // namespace

LearnerHelpBox::LearnerHelpBox(QWidget* parent) : QWidget(parent) {
    using metrics::rectTw;
    setObjectName("fmeLearnerHelp");
    setAttribute(Qt::WA_TranslucentBackground);

    chkLearnerHelp_ = new QCheckBox(this);
    chkLearnerHelp_->setObjectName("chkLearnerHelp");
    chkLearnerHelp_->setGeometry(rectTw(place::kBox));
    chkLearnerHelp_->setStyleSheet(QString("QCheckBox { background-color: %2; }"
                                           " QCheckBox::indicator { width: %1px; height: %1px; }")
                                       .arg(std::max(9, metrics::px(place::kBoxTick)))
                                       .arg(palette::css(palette::kBeige)));
    // The help pages keep Tab and Escape for their own keys.
    chkLearnerHelp_->setFocusPolicy(Qt::NoFocus);
    chkLearnerHelp_->setCursor(handCursor());
    chkLearnerHelp_->setChecked(learnerHelpWanted());

    caption_ = new LabelButton(kCaption, this);
    caption_->setObjectName("lblLearnerHelp");
    caption_->setGeometry(rectTw(place::kCaption));
    caption_->setFont(metrics::screenFont("Arial", 9.75, true));
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelColours(caption_, kBeige);

    // The caption toggles the box, as the caption of a check box does.
    connect(chkLearnerHelp_, &QCheckBox::clicked, this, &LearnerHelpBox::save);
    connect(caption_, &LabelButton::clicked, this, [this] {
        chkLearnerHelp_->toggle();
        save();
    });
    resize(metrics::sizeTw(place::kWidth, place::kHeight));
}

void LearnerHelpBox::save() {
    setLearnerHelpWanted(chkLearnerHelp_->isChecked());
}

} // namespace qb
