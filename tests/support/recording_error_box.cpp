#include "tests/support/recording_error_box.h"

#include <utility>

namespace kestrune_test {

void RecordingErrorBox::show(const std::string& text) {
    texts.push_back(text);
    if (onShow) onShow(text);
    if (during) {
        auto run = std::move(during);  // one nested run per box
        run();
    }
}

}  // namespace kestrune_test
