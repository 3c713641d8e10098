// The entry of the sorttrace page's WebAssembly: the program's own reading of the arguments and
// its traces, run in the browser on the keys a learner types. Built by em++ with the library's
// sources into the page (programs/sorttrace/CMakeLists.txt), and natively into the tests.
#include "programs/sorttrace/NoNavegador.h"

#include <sstream>
#include <string>
#include <vector>

#include "programs/sorttrace/TestaRastro.h"

extern "C" const char* sorttraceRastreia(const char* linhas) {
  // One answer lives at a time: the page copies it out before the next call.
  static std::string resposta;
  std::vector<std::string> argumentos;
  std::istringstream entrada(linhas == nullptr ? "" : linhas);
  for (std::string linha; std::getline(entrada, linha);)
    argumentos.push_back(linha);
  const cap4::TestaRastro::Resposta r = cap4::TestaRastro::responde(argumentos);
  using Tipo = cap4::TestaRastro::Resposta::Tipo;
  if (r.tipo == Tipo::documento && !r.html && r.arquivo.empty())
    resposta = r.texto;
  else if (r.tipo == Tipo::erro)
    resposta = "Erro: " + r.texto + "\n";
  else
    resposta = "Erro: a pagina pede so o rastro em JSON\n";
  return resposta.c_str();
}
