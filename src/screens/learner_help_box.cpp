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
// Box and caption, in twips from the box's own top left corner.
constexpr int kBoxSide = 215, kCaptionLeft = 300, kCaptionWidth = 5200, kHeight = 300;
} // namespace

LearnerHelpBox::LearnerHelpBox(QWidget* parent) : QWidget(parent) {
    using metrics::rectTw;
    setObjectName("fmeLearnerHelp");
    setAttribute(Qt::WA_TranslucentBackground);

    chkLearnerHelp_ = new QCheckBox(this);
    chkLearnerHelp_->setObjectName("chkLearnerHelp");
    chkLearnerHelp_->setGeometry(rectTw(0, (kHeight - kBoxSide) / 2, kBoxSide, kBoxSide));
    chkLearnerHelp_->setStyleSheet(QString("QCheckBox { background-color: %2; }"
                                           " QCheckBox::indicator { width: %1px; height: %1px; }")
                                       .arg(std::max(9, metrics::px(195)))
                                       .arg(palette::css(palette::kBeige)));
    // The help pages keep Tab and Escape for their own keys.
    chkLearnerHelp_->setFocusPolicy(Qt::NoFocus);
    chkLearnerHelp_->setCursor(handCursor());
    chkLearnerHelp_->setChecked(learnerHelpWanted());

    caption_ = new LabelButton(kCaption, this);
    caption_->setObjectName("lblLearnerHelp");
    caption_->setGeometry(rectTw(kCaptionLeft, 0, kCaptionWidth, kHeight));
    caption_->setFont(metrics::screenFont("Arial", 9.75, true));
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelColours(caption_, kBeige);

    // The caption toggles the box, as the caption of a check box does.
    connect(chkLearnerHelp_, &QCheckBox::clicked, this, &LearnerHelpBox::save);
    connect(caption_, &LabelButton::clicked, this, [this] {
        chkLearnerHelp_->toggle();
        save();
    });
    resize(metrics::px(kCaptionLeft + kCaptionWidth), metrics::px(kHeight));
}

void LearnerHelpBox::save() {
    setLearnerHelpWanted(chkLearnerHelp_->isChecked());
}

} // namespace qb
