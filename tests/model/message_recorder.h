#pragma once
// Records the numbers reported through the model's message seam for the life of one test.
#include <vector>

#include "model/notify.h"

class MessageRecorder {
public:
    MessageRecorder() {
        previous_ = set_message_sink([this](int n) { numbers.push_back(n); });
    }
    ~MessageRecorder() { set_message_sink(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<int> numbers;

private:
    MessageSink previous_;
};
