#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "support/folders.h"

namespace support {

// Waits in real time. False when two minutes pass first.
bool Eventually(const std::function<bool()>& condition);

// A child process with no environment but the given one, which reads `input` and hears the signals that end a program.
// It is ended with this object.
class Process {
 public:
  Process(std::vector<std::string> command, std::vector<std::string> environment, const std::string& input = "");
  ~Process() { Close(); }

  // The exit code; -1 when a signal ended it, or it had to be killed.
  int Wait();
  // The game hears this as it hears the window's close button.
  int Close();
  void Send(int signal) const;
  bool HasEnded();
  std::string Out() const;
  std::string Err() const;

 private:
  TempFolder m_folder;
  pid_t m_id = 0;
  int m_status = 0;
};

}  // namespace support
