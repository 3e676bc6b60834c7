#pragma once
// Ending the process. Tests install a ProcessExitRecorder, which notes the code instead; the
// caller then returns as if the process had ended.
#include <vector>

enum class ExitMode {
    at_once,   // ends the process immediately, from wherever it is called
    after_loop // leaves the message loop, so the program returns from its entry point with the code
};

void end_process(int code, ExitMode mode = ExitMode::at_once);

class ProcessExitRecorder {
  public:
    ProcessExitRecorder();
    ~ProcessExitRecorder();
    ProcessExitRecorder(const ProcessExitRecorder&) = delete;
    ProcessExitRecorder& operator=(const ProcessExitRecorder&) = delete;

    std::vector<int> codes;
    bool exited() const { return !codes.empty(); }
    int last_code() const { return codes.empty() ? -1 : codes.back(); }

  private:
    ProcessExitRecorder* previous_;
};
