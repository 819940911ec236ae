/*
 * Environment keeps variables in a map sorted by name, filled from this process's environ or built
 * up with set and unset, and flattened into NAME=value strings for exec. run_process forks a child
 * whose standard input, error and (by default) output are pipes, then polls both output pipes
 * while feeding input, all under one deadline, and finally reaps the child. A fourth pipe, closed
 * on exec, tells the parent whether exec failed. Status stays -1 on any failure to start, and is
 * otherwise the exit code, -2 on timeout or -3 for a child that did not exit normally.
 */
#include "tests/support/process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace test_support {

Environment Environment::current() {
  Environment e;
  // environ may be null in an empty environment. Entries with no '=' are skipped, and a repeated
  // name keeps its last value.
  for (char** v = environ; v && *v; ++v) {
    const std::string entree = *v;
    const std::size_t egal = entree.find('=');
    // The split is at the first '=', so a value may hold more: "A=b=c" gives name A and value
    // "b=c".
    if (egal != std::string::npos) e.vars_[entree.substr(0, egal)] = entree.substr(egal + 1);
  }
  return e;
}

Environment& Environment::set(const std::string& name, const std::string& value) {
  vars_[name] = value;
  return *this;
}

Environment& Environment::unset(const std::string& name) {
  vars_.erase(name);
  return *this;
}

// The entries come out sorted by name, since vars_ is a std::map.
std::vector<std::string> Environment::entries() const {
  std::vector<std::string> r;
  for (const auto& [nom, valeur] : vars_) r.push_back(nom + "=" + valeur);
  return r;
}

namespace {

// close_end sets -1, so closing an end twice is harmless and the destructor closes only what is
// left. O_CLOEXEC keeps these ends out of the started program; the dup2 copies on 0, 1 and 2 lack
// the flag and survive exec.
struct Pipe {
  int fd[2] = {-1, -1};
  bool open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
  void close_end(int i) {
    if (fd[i] >= 0) ::close(fd[i]);
    fd[i] = -1;
  }
  ~Pipe() {
    close_end(0);
    close_end(1);
  }
};

}  // namespace

ProcessRun run_process(const std::string& program, const std::vector<std::string>& args,
                       const Environment& env, int timeout_ms, const std::string& input, Stdout stdout_to) {
  ProcessRun r;
  // A program that exits before reading all of its input must not end the test with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  Pipe entree, sortie, erreurs, echec;
  // Pipes already opened are closed by their destructors; status stays -1.
  if (!entree.open() || !sortie.open() || !erreurs.open() || !echec.open()) return r;

  // Everything the child needs is built before fork: it may only call async-signal-safe
  // functions afterwards.
  std::vector<std::string> textes = {program};
  textes.insert(textes.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv and envp point into textes and variables, which must stay alive until exec.
  for (std::string& t : textes) argv.push_back(t.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = env.entries();
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  const int plein = stdout_to == Stdout::DevFull ? ::open("/dev/full", O_WRONLY | O_CLOEXEC) : -1;
  const pid_t pid = ::fork();
  if (pid < 0) {
    if (plein >= 0) ::close(plein);
    return r;
  }
  if (pid == 0) {
    ::dup2(entree.fd[0], 0);
    if (stdout_to == Stdout::Closed)
      ::close(1);
    else
      ::dup2(stdout_to == Stdout::DevFull ? plein : sortie.fd[1], 1);
    ::dup2(erreurs.fd[1], 2);
    ::execvpe(argv[0], argv.data(), envp.data());
    // errno is saved at once, before write can change it.
    const int cause = errno;
    [[maybe_unused]] const auto ecrit = ::write(echec.fd[1], &cause, sizeof cause);
    ::_exit(127);
  }
  // Without closing the child's ends here, the output reads would never see end of file and the
  // read on echec would block.
  if (plein >= 0) ::close(plein);
  entree.close_end(0);
  sortie.close_end(1);
  erreurs.close_end(1);
  echec.close_end(1);

  // exec failed: the child wrote its errno before the pipe closed on exec.
  int cause = 0;
  // read returns 0 when exec succeeded, since the child's copy of the write end closed on exec.
  if (::read(echec.fd[0], &cause, sizeof cause) == static_cast<ssize_t>(sizeof cause)) {
    ::waitpid(pid, nullptr, 0);
    return r;
  }

  std::size_t ecrit = 0;
  // With no input the program sees end of file at once.
  if (input.empty()) entree.close_end(1);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  bool delai_depasse = false;
  char tampon[65536];
  while (sortie.fd[0] >= 0 || erreurs.fd[0] >= 0) {
    const auto reste =
        std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
    if (reste.count() <= 0) {
      delai_depasse = true;
      break;
    }
    // A closed end holds -1, which poll skips with revents 0, so each slot keeps its place.
    pollfd fds[3] = {{sortie.fd[0], POLLIN, 0}, {erreurs.fd[0], POLLIN, 0}, {entree.fd[1], POLLOUT, 0}};
    if (::poll(fds, 3, static_cast<int>(reste.count())) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = ::read(fds[i].fd, tampon, sizeof tampon);
      // A read of 0 (hang-up with no data left) or a real error closes that output; the loop ends
      // when both are closed.
      if (n > 0) {
        (i == 0 ? r.out : r.err).append(tampon, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        (i == 0 ? sortie : erreurs).close_end(0);
      }
    }
    // Input goes in as much as the pipe takes each round; ecrit advances on partial writes. A
    // failed write, such as EPIPE from a program that stopped reading, closes stdin.
    if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = ::write(entree.fd[1], input.data() + ecrit, input.size() - ecrit);
      if (n > 0) ecrit += static_cast<std::size_t>(n);
      if (n < 0 || ecrit == input.size()) entree.close_end(1);
    }
  }
  entree.close_end(1);

  // Its output closed, the program may still be ending: waited for within the same limit.
  int etat = 0;
  // The child is checked every 2 ms until the same deadline; a child still running then, or after
  // an output timeout, is killed and reaped with status -2.
  while (!delai_depasse) {
    const pid_t fini = ::waitpid(pid, &etat, WNOHANG);
    if (fini == pid) {
      r.status = WIFEXITED(etat) ? WEXITSTATUS(etat) : -3;
      return r;
    }
    // A waitpid error other than EINTR leaves status at -1.
    if (fini < 0 && errno != EINTR) return r;
    if (std::chrono::steady_clock::now() >= limite) break;
    ::usleep(2000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &etat, 0);
  r.status = -2;
  return r;
}

}  // namespace test_support
