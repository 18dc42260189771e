#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "form/message_sink.h"

namespace varnok {

// A modal box titled "Varnok" with the text, one OK button and no icon.
class QtMessageBox final : public MessageSink {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    // Run before each box opens, so that the window behind it shows the game's state.
    void setBeforeShow(std::function<void()> beforeShow) { beforeShow_ = std::move(beforeShow); }
    void show(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
    std::function<void()> beforeShow_;
};

}  // namespace varnok
