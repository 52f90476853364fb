#include "find_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace literak::find::testing {
namespace {

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// Makes /sys/kernel/mm/transparent_hugepage/enabled read "[never]" for this
// process alone. False where the system does not allow it.
bool HidingHugePages() {
  // One file per process: another test may be rewriting its own copy meanwhile.
  // The bind mount keeps the file's contents after the name is gone.
  const std::string never = "/tmp/literak-thp-never-" + std::to_string(getpid());
  { std::ofstream(never) << "always madvise [never]\n"; }
  const bool hidden = unshare(CLONE_NEWNS) == 0 &&
                      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                      mount(never.c_str(), "/sys/kernel/mm/transparent_hugepage/enabled", nullptr,
                            MS_BIND, nullptr) == 0;
  unlink(never.c_str());
  return hidden;
}

}  // namespace

rlim_t AboveTheImage(rlim_t bytes) {
  return static_cast<rlim_t>(std::filesystem::file_size(LITERAK_FIND) +
                             std::filesystem::file_size(LITERAK_DATA_LIBRARY)) +
         bytes;
}

Result RunFind(std::vector<std::string> args, const Launch& launch) {
  const auto tag = std::to_string(getpid());
  const auto err_path = std::filesystem::temp_directory_path() / ("literak-find-err-" + tag);
  // The input lies in a file, so that writing it cannot block on a child
  // that has not read it yet.
  const auto in_path = std::filesystem::temp_directory_path() / ("literak-find-in-" + tag);
  std::ofstream(in_path, std::ios::binary) << launch.input.value_or("");
  int out_pipe[2];
  EXPECT_EQ(pipe(out_pipe), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    if (launch.stdout_closed) {
      close(1);
    } else if (launch.stdout_path) {
      const int fd = open(launch.stdout_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      close(fd);
    } else {
      dup2(out_pipe[1], 1);
    }
    const int in = open(launch.input ? in_path.c_str() : launch.stdin_path, O_RDONLY);
    dup2(in, 0);
    close(in);
    std::freopen(err_path.c_str(), "w", stderr);
    close(out_pipe[0]);
    close(out_pipe[1]);
    const char* const program = launch.program ? launch.program : LITERAK_FIND;
    std::vector<char*> argv{const_cast<char*>(program)};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (launch.without_huge_pages && !HidingHugePages()) _exit(kNoNamespace);
    if (launch.address_space != RLIM_INFINITY) {
      const rlimit limit{launch.address_space, launch.address_space};
      setrlimit(RLIMIT_AS, &limit);
    }
    alarm(launch.alarm_seconds);  // kept across exec
    execv(program, argv.data());
    _exit(127);
  }
  close(out_pipe[1]);
  Result result;
  result.out = ReadAll(out_pipe[0]);
  close(out_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(err_path);
  result.err.assign(std::istreambuf_iterator<char>(err), {});
  std::filesystem::remove(err_path);
  std::filesystem::remove(in_path);
  return result;
}

}  // namespace literak::find::testing
