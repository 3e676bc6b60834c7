#pragma once
// The error the platform raises when a file cannot be read or a value cannot be converted. It
// reaches the top of the event handler, where the application shows it in a message box.
#include <stdexcept>

class LibraryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
