// A program's help text against its man page: every paragraph and every list entry of the help
// (its options and exit statuses) must stand word for word in the page's running text, the usage
// line in its synopsis, and the page must list no entry the help lacks.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_PAGINADOMANUAL_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_PAGINADOMANUAL_H

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace teste {

// The words of `texto` joined by single blanks.
inline std::string normaliza(const std::string& texto) {
  std::istringstream entrada(texto);
  std::string resultado;
  for (std::string palavra; entrada >> palavra;)
    resultado += (resultado.empty() ? "" : " ") + palavra;
  return resultado;
}

// A line of roff with its font changes dropped and the escapes a man page uses here resolved.
inline std::string semEscapes(const std::string& linha) {
  std::string texto;
  for (std::size_t i = 0; i < linha.size(); ++i) {
    if (linha[i] != '\\' || i + 1 == linha.size()) {
      texto += linha[i];
    } else if (linha[i + 1] == 'f') {
      i += 2;  // \fB, \fI, \fR, \fP
    } else if (linha[i + 1] == '(') {
      const std::string nome = linha.substr(i + 2, 2);
      texto += nome == "aq" ? "'" : nome == "dq" ? "\"" : "?";
      i += 3;
    } else {
      const char c = linha[++i];
      texto += c == '-' ? "-" : c == ' ' ? " " : c == 'e' ? "\\" : c == '&' ? "" : "?";
    }
  }
  return texto;
}

// The arguments of a macro line, double quotes grouping blanks.
inline std::vector<std::string> argumentos(const std::string& resto) {
  std::vector<std::string> partes;
  std::string parte;
  bool aspas = false, temParte = false;
  for (char c : resto) {
    if (c == '"') {
      aspas = !aspas;
      temParte = true;
    } else if (c == ' ' && !aspas) {
      if (temParte) partes.push_back(parte);
      parte.clear();
      temParte = false;
    } else {
      parte += c;
      temParte = true;
    }
  }
  if (temParte) partes.push_back(parte);
  return partes;
}

struct PaginaDoManual {
  std::string texto;  // the running text, normalized: what a reader sees, less the headings
  int entradas = 0;   // the tagged paragraphs (.TP): options and exit statuses
};

inline PaginaDoManual lePagina(const std::string& caminho) {
  std::ifstream arquivo(caminho);
  EXPECT_TRUE(arquivo.is_open()) << caminho;
  PaginaDoManual pagina;
  std::string texto;
  for (std::string linha; std::getline(arquivo, linha);) {
    if (linha.empty() || (linha[0] != '.' && linha[0] != '\'')) {
      texto += semEscapes(linha) + "\n";
      continue;
    }
    const std::size_t espaco = linha.find(' ');
    const std::string macro = linha.substr(1, espaco == std::string::npos ? espaco : espaco - 1);
    const std::string resto = espaco == std::string::npos ? "" : linha.substr(espaco + 1);
    pagina.entradas += macro == "TP";
    if (macro == "B" || macro == "I") {
      texto += semEscapes(resto) + "\n";
    } else if (macro.size() == 2 && macro.find_first_not_of("BIR") == std::string::npos) {
      // Alternating fonts: the arguments run together.
      for (const std::string& parte : argumentos(resto))
        texto += semEscapes(parte);
      texto += "\n";
    }  // any other macro (headings, paragraphs, comments) adds no running text
  }
  pagina.texto = normaliza(texto);
  return pagina;
}

struct Unidade {
  std::string texto;  // normalized
  bool entrada;       // a list entry, not a paragraph
};

// The units of a help text after its usage line: a paragraph (lines at the margin), or a list
// entry (a line indented by two blanks and the lines indented further below it). Headings, the
// paragraphs that end in ':', are left out.

inline std::vector<Unidade> unidadesDaAjuda(const std::string& ajuda) {
  std::vector<Unidade> unidades;
  std::istringstream entrada(ajuda);
  std::string linha;
  std::getline(entrada, linha);  // the usage line
  bool paragrafo = false;        // whether the last unit is a paragraph still open
  auto fecha = [&] {
    if (!unidades.empty() && !unidades.back().entrada && unidades.back().texto.back() == ':')
      unidades.pop_back();
  };
  while (std::getline(entrada, linha)) {
    const std::size_t margem = linha.find_first_not_of(' ');
    if (margem == std::string::npos) {
      paragrafo = false;
    } else if ((margem == 0 && !paragrafo) || margem == 2) {
      fecha();
      unidades.push_back({normaliza(linha), margem == 2});
      paragrafo = margem == 0;
    } else if (!unidades.empty()) {
      unidades.back().texto = normaliza(unidades.back().texto + " " + linha);
    }
  }
  fecha();
  return unidades;
}

// Checks `ajuda` (the text that `programa --help` wrote) against the man page at `caminho`.
inline void verificaManual(const std::string& ajuda, const std::string& caminho,
                           const std::string& programa) {
  const PaginaDoManual pagina = lePagina(caminho);
  const std::string uso = ajuda.substr(0, ajuda.find('\n'));
  const std::string prefixo = "Uso: ./" + programa + " ";
  ASSERT_EQ(uso.rfind(prefixo, 0), 0u) << uso;
  EXPECT_NE(pagina.texto.find(programa + " " + uso.substr(prefixo.size())), std::string::npos)
      << "the synopsis lacks the usage line " << uso;
  int entradas = 0;
  for (const Unidade& unidade : unidadesDaAjuda(ajuda)) {
    EXPECT_NE(pagina.texto.find(unidade.texto), std::string::npos)
        << "the man page lacks: " << unidade.texto << "\npage: " << pagina.texto;
    entradas += unidade.entrada;
  }
  EXPECT_EQ(pagina.entradas, entradas) << "the man page and the help list different entries";
}

}  // namespace teste

#endif
