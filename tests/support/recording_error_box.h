#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/error_box.h"

namespace kestrune_test {

// Stands in for the error box: records every text instead of showing it.
class RecordingErrorBox : public platform::ErrorBox {
public:
    void show(const std::string& text) override;

    std::vector<std::string> texts;
    // When set, runs while the next box is up, once: what the person does meanwhile.
    std::function<void()> during;
    // When set, runs on every box, once its text is recorded.
    std::function<void(const std::string& text)> onShow;
};

}  // namespace kestrune_test
