// sorttrace's output: the page around a trace, the file, the help and the exit status.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "ordenacaointerna/partialsort/MetodosParciais.h"
#include "programs/SaidaPadrao.h"
#include "programs/sorttrace/PaginaEmbutida.h"
#include "programs/sorttrace/TestaRastro.h"

namespace cap4 {

namespace {

// A text the build embedded in pieces (programs/sorttrace/EmbutePagina.cmake), whole again.
template <std::size_t N>
std::string junta(const char* const (&partes)[N]) {
  std::string texto;
  for (const char* parte : partes)
    texto += parte;
  return texto;
}

// Text for a script element, which only "</" could end early: "<\/" reads the same in JSON and
// in JavaScript strings.
std::string paraScript(const std::string& texto) {
  std::string seguro;
  seguro.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    seguro += texto[i];
    if (texto[i] == '<' && i + 1 < texto.size() && texto[i + 1] == '/') seguro += '\\';
  }
  return seguro;
}

// The page's limit on items and the fewest keys of the heap session, and the table of the methods
// as the page reads it: name, where the result lies, whether the rest stays a permutation,
// whether some inputs cost n times k, whether it keeps a sentinel in slot 0.
std::string metodosEmJson() {
  std::string json = R"({"maxItems":)" + std::to_string(TestaRastro::maximoDeItens) +
                     R"(,"heapMinItems":)" + std::to_string(TestaRastro::menorHeap) +
                     R"(,"methods":[)";
  for (const auto& m : cap4_ordenacaointerna::metodosParciais) {
    json += std::string(json.back() == '[' ? "" : ",") + R"({"name":")" + m.nome + R"(","atEnd":)" +
            (m.resultado == cap4_ordenacaointerna::Resultado::noFim ? "true" : "false") +
            R"(,"keepsPermutation":)" + (m.mantemPermutacao ? "true" : "false") +
            R"(,"quadratic":)" + (m.quadratico ? "true" : "false") + R"(,"usesSlot0":)" +
            (m.usaSlot0 ? "true" : "false") + "}";
  }
  return json + "]}";
}

}  // namespace

void TestaRastro::escreveHtml(const std::string& json, std::ostream& saida) {
  // The template's marks, each once, in the order they stand.
  const std::string pagina = junta(pagina::html);
  const std::pair<const char*, std::string> partes[] = {
      {"/*@ESTILO@*/", junta(pagina::css)}, {"/*@RASTRO@*/", paraScript(json)},
      {"/*@METODOS@*/", metodosEmJson()},   {"/*@FONTES@*/", paraScript(junta(pagina::fontes))},
      {"/*@WASM@*/", junta(pagina::wasm)},  {"/*@CODIGO@*/", junta(pagina::js)},
  };
  std::size_t desde = 0;
  for (const auto& [marca, conteudo] : partes) {
    const std::size_t onde = pagina.find(marca, desde);
    if (onde == std::string::npos) continue;
    saida << pagina.substr(desde, onde - desde) << conteudo;
    desde = onde + std::char_traits<char>::length(marca);
  }
  saida << pagina.substr(desde);
}

int TestaRastro::executa(const std::vector<std::string>& argumentos, std::ostream& saida,
                         const std::string& nome) {
  const Resposta resposta = responde(argumentos);
  auto erro = [&saida](const std::string& texto) {
    saida << "Erro: " << texto << std::endl;
    return 1;
  };
  switch (resposta.tipo) {
    case Resposta::Tipo::uso:
      saida << uso() << std::flush;
      return 0;
    case Resposta::Tipo::ajuda:
      saida << ajuda(nome) << std::flush;
      return 0;
    case Resposta::Tipo::erro:
      return erro(resposta.texto);
    case Resposta::Tipo::documento:
      break;
  }
  std::ostringstream documento;
  if (resposta.html)
    escreveHtml(resposta.texto, documento);
  else
    documento << resposta.texto;

  if (resposta.arquivo.empty()) {
    saida << documento.str() << std::flush;
    return 0;
  }
  std::ofstream arquivo(resposta.arquivo, std::ios::binary);
  if (!arquivo) return erro("nao foi possivel escrever " + resposta.arquivo);
  arquivo << documento.str();
  arquivo.close();
  if (!arquivo) {
    std::remove(resposta.arquivo.c_str());  // a write cut short leaves no half a file behind
    return erro("nao foi possivel escrever " + resposta.arquivo);
  }
  return 0;
}

void TestaRastro::main(int argc, char** argv) {
  const std::vector<std::string> argumentos(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::string nome = argc > 0 && argv[0] != nullptr ? argv[0] : "sorttrace";
  const int status = terminaSaidaPadrao(executa(argumentos, std::cout, nome));
  if (status != 0) std::exit(status);
}

}  // namespace cap4
