#pragma once

#include <QPushButton>

namespace varnok {

// A push button whose caption wraps at spaces onto as many lines as its width needs,
// centred, as the designs expect of a tall button with a long caption. The style's
// own button keeps every caption on one line.
class WrapButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

    // How the caption is laid out: centred, wrapped at spaces, mnemonics shown.
    static constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace varnok
