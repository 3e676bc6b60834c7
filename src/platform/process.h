#pragma once
// Ending the process. Tests install a ProcessExitRecorder, which notes the code instead; the
// caller then returns as if the process had ended.
#include <vector>

enum class ExitMode {
    at_once,   // ends the process immediately, from wherever it is called
    after_loop // leaves the message loop, so the program returns from its entry point with the code
};

// The program's exit statuses. An ordinary end (File > Exit, the close box) is a success to whatever
// started the program, a shell or the desktop's opener; only the ends that are failures (a missing
// message catalogue, the installation warning) report one.
constexpr int exit_ordinary = 0;
constexpr int exit_failure = 48;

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
