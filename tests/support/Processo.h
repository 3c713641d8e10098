// Runs a program as a child process with its standard input fed from a string, and collects its
// standard output, standard error and exit status. Setting ORDENACAOINTERNA_RUNNER (for example
// "valgrind --leak-check=full --error-exitcode=1") runs the program under that command.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_PROCESSO_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_PROCESSO_H

#include <string>
#include <vector>

namespace teste {

struct Resultado {
  std::string saida;
  std::string erros;
  int status = -1;  // the exit status, or -1 when the process did not exit normally
};

// Runs argumentos[0] (a path such as "./queuetrial") from the folder `diretorio`, so that the
// program sees argv[0] exactly as given, under a runner too. With `saidaRecusada`, every write to
// the program's standard output fails, as to a full disk, and `saida` is left empty.
Resultado executa(const std::string& diretorio, const std::vector<std::string>& argumentos,
                  const std::string& entrada, bool saidaRecusada = false);

// Whether a runner is set; under one, `erros` holds its report.
bool sobExecutor();

}  // namespace teste

#endif
