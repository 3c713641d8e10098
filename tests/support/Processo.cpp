/*
 * Input and captured output go through temporary files: the whole input is written before the
 * fork, and the results are read only after the child has ended, so neither process waits on a
 * full pipe. The runner's words, if any, are placed before the program's own arguments. Parent and
 * child share the file offsets, which is why each file is rewound before it is read.
 */
#include "tests/support/Processo.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace teste {

namespace {

// Splits at blanks only, with no quoting: "valgrind --error-exitcode=1" gives two words, and an
// unset or blank variable gives none.
std::vector<std::string> executor() {
  std::vector<std::string> partes;
  if (const char* texto = std::getenv("ORDENACAOINTERNA_RUNNER")) {
    std::istringstream entrada(texto);
    std::string parte;
    while (entrada >> parte)
      partes.push_back(parte);
  }
  return partes;
}

// An unnamed temporary file, open for reading and writing.
int arquivoTemporario() {
  std::FILE* arq = std::tmpfile();
  if (arq == nullptr) throw std::runtime_error("tmpfile failed");
  // The duplicate keeps the unnamed file alive once fclose has closed the stream's own descriptor.
  const int fd = dup(fileno(arq));
  std::fclose(arq);
  return fd;
}

std::string leTudo(int fd) {
  std::string texto;
  char bloco[4096];
  // The child's writes moved the shared offset to the end, where a read would find nothing.
  lseek(fd, 0, SEEK_SET);
  for (ssize_t lidos; (lidos = read(fd, bloco, sizeof bloco)) > 0;)
    texto.append(bloco, lidos);
  close(fd);
  return texto;
}

}  // namespace

bool sobExecutor() {
  return !executor().empty();
}

Resultado executa(const std::string& diretorio, const std::vector<std::string>& argumentos,
                  const std::string& entrada, bool saidaRecusada) {
  std::vector<std::string> linha = executor();
  linha.insert(linha.end(), argumentos.begin(), argumentos.end());
  // The extra null ends the list, as execvp requires; the pointers refer into linha, which must
  // stay unchanged until then.
  std::vector<char*> argv(linha.size() + 1, nullptr);
  std::transform(linha.begin(), linha.end(), argv.begin(),
                 [](std::string& parte) { return parte.data(); });

  const int fdEntrada = arquivoTemporario();
  if (write(fdEntrada, entrada.data(), entrada.size()) != static_cast<ssize_t>(entrada.size()))
    throw std::runtime_error("could not write the input file");
  lseek(fdEntrada, 0, SEEK_SET);
  int fdSaida = -1;
  if (saidaRecusada) {
    // A pipe with no reader: every write fails (EPIPE, SIGPIPE ignored in the child), as on a
    // full disk, wherever the tests run.
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    close(fds[0]);
    fdSaida = fds[1];
  } else {
    fdSaida = arquivoTemporario();
  }
  const int fdErros = arquivoTemporario();

  const pid_t filho = fork();
  if (filho < 0) throw std::runtime_error("fork failed");
  if (filho == 0) {
    // An ignored signal stays ignored across exec.
    if (saidaRecusada) std::signal(SIGPIPE, SIG_IGN);
    dup2(fdEntrada, STDIN_FILENO);
    dup2(fdSaida, STDOUT_FILENO);
    dup2(fdErros, STDERR_FILENO);
    if (chdir(diretorio.c_str()) == 0) execvp(argv[0], argv.data());
    // Reached only if chdir or execvp fails; _exit skips the exit handlers and stdio buffers
    // copied from the parent.
    _exit(127);
  }
  close(fdEntrada);
  int estado = 0;
  waitpid(filho, &estado, 0);

  Resultado resultado;
  if (saidaRecusada) {
    close(fdSaida);
  } else {
    resultado.saida = leTudo(fdSaida);
  }
  resultado.erros = leTudo(fdErros);
  resultado.status = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return resultado;
}

}  // namespace teste
