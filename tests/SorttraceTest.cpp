// sorttrace in process (its JSON, its page, its seed) and as a process (its bad input).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "items/MeuItem.h"
#include "permutation/PermutacaoRandomica.h"
#include "programs/sorttrace/TestaRastro.h"
#include "tests/support/ExecucaoLimpa.h"

namespace {

using cap4::TestaRastro;

struct Rodada {
  std::string saida;
  int status;
};

Rodada roda(const std::vector<std::string>& argumentos) {
  std::ostringstream saida;
  const int status = TestaRastro::executa(argumentos, saida);
  return {saida.str(), status};
}

TEST(Sorttrace, WritesTheVersionedJsonOfATinyRun) {
  // selecaoParcial on 2 1 with k = 1: one comparison, then the exchange of slots 1 and 2.
  const Rodada r = roda({"selecaoParcial", "1", "2", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.saida,
            "{\"format\":\"ordenacaointerna-trace\",\"version\":2,\"seed\":null,\"traces\":[\n"
            "{\"method\":\"selecaoParcial\",\"n\":2,\"k\":1,\"heap\":false,\"region\":[1,1],\n"
            "\"items\":[{\"id\":1,\"key\":2},{\"id\":2,\"key\":1}],\n"
            "\"initial\":[0,1,2],\n"
            "\"events\":[\n"
            "{\"type\":\"op\",\"name\":\"selecaoParcial\",\"args\":[]},\n"
            "{\"type\":\"cmp\",\"a\":2,\"b\":1,\"sign\":-1,\"x\":2,\"y\":1,\"hand\":0},\n"
            "{\"type\":\"set\",\"slot\":1,\"id\":2},\n"
            "{\"type\":\"set\",\"slot\":2,\"id\":1}],\n"
            "\"final\":[0,2,1],\n"
            "\"counts\":{\"cmp\":1,\"set\":2,\"key\":0}}]}\n");

  // quicksortParcial on the same: its structure, told by the method, among the moves. The pivot
  // is slot 1, compared with itself and then with slot 2; the exchange ends the partition.
  const Rodada q = roda({"quicksortParcial", "1", "2", "1"});
  const std::string eventos = q.saida.substr(q.saida.find("\"events\""));
  EXPECT_EQ(eventos.substr(0, eventos.find("\"final\"")),
            "\"events\":[\n"
            "{\"type\":\"op\",\"name\":\"quicksortParcial\",\"args\":[]},\n"
            "{\"type\":\"enter\",\"first\":1,\"last\":2,\"routine\":\"ordena\"},\n"
            "{\"type\":\"partition\",\"first\":1,\"last\":2,\"pivot\":1},\n"
            "{\"type\":\"cmp\",\"a\":1,\"b\":1,\"sign\":0,\"x\":1,\"y\":1,\"hand\":1},\n"
            "{\"type\":\"cmp\",\"a\":1,\"b\":2,\"sign\":1,\"x\":1,\"y\":2,\"hand\":1},\n"
            "{\"type\":\"set\",\"slot\":1,\"id\":2},\n"
            "{\"type\":\"set\",\"slot\":2,\"id\":1},\n"
            "{\"type\":\"partitioned\",\"i\":2,\"j\":1},\n"
            "{\"type\":\"leave\",\"routine\":\"ordena\"}],\n");
}

TEST(Sorttrace, AllSixAndTheHeapInOneDocumentEach) {
  const Rodada seis = roda({"todos", "2", "4", "1", "3"});
  EXPECT_EQ(seis.status, 0);
  std::size_t desde = 0;
  for (const TestaRastro::Metodo& m : TestaRastro::metodos()) {
    const std::size_t onde = seis.saida.find(R"({"method":")" + std::string(m.nome) + "\"", desde);
    ASSERT_NE(onde, std::string::npos) << m.nome;
    desde = onde;
  }
  EXPECT_NE(seis.saida.find("\"region\":[2,3]"), std::string::npos) << "heapsortParcial's end";

  const Rodada heap = roda({"heap", "9", "8", "7", "6", "5", "4"});
  EXPECT_EQ(heap.status, 0);
  EXPECT_NE(heap.saida.find("{\"type\":\"op\",\"name\":\"diminuiChave\",\"args\":[6,5]}"),
            std::string::npos);
  EXPECT_NE(heap.saida.find("{\"type\":\"key\",\"id\":7,\"key\":2147483647}"), std::string::npos);
}

TEST(Sorttrace, SeedShufflesAsSorttrialDoesAndGivesTheClockBack) {
  const std::uint32_t semente = 12345;
  cap4::PermutacaoRandomica::usaSemente(semente);
  std::vector<cap4::MeuItem> itens;
  for (int i = 1; i <= 20; ++i)
    itens.emplace_back(i);
  std::vector<cap4::Item<int>*> v{nullptr};
  std::transform(itens.begin(), itens.end(), std::back_inserter(v),
                 [](cap4::MeuItem& item) { return &item; });
  cap4::PermutacaoRandomica::permut(v.data(), 20);
  cap4::PermutacaoRandomica::usaPlataforma(nullptr);
  std::string esperado = "\"items\":[";
  for (int i = 1; i <= 20; ++i)
    esperado += (i > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(i) +
                ",\"key\":" + v[i]->toString() + "}";

  const Rodada r = roda({"quicksortParcial", "5", "--semente", "12345", "20"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.saida.find("\"seed\":12345,"), std::string::npos);
  EXPECT_NE(r.saida.find(esperado + "]"), std::string::npos) << r.saida.substr(0, 400);
  // The real clock again: two readings a moment apart differ.
  const double a = cap4::PermutacaoRandomica::rand0a1();
  bool mudou = false;
  for (int i = 0; i < 1000000 && !mudou; ++i)
    mudou = cap4::PermutacaoRandomica::rand0a1() != a;
  EXPECT_TRUE(mudou);
}

TEST(Sorttrace, PageCarriesItsCodeAndTheTrace) {
  const Rodada json = roda({"insercaoParcial", "2", "3", "1", "2"});
  const Rodada html = roda({"--html", "insercaoParcial", "2", "3", "1", "2"});
  EXPECT_EQ(html.status, 0);
  EXPECT_EQ(html.saida.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(html.saida.find("/*@"), std::string::npos) << "a placeholder left";
  EXPECT_NE(html.saida.find(json.saida), std::string::npos);
  EXPECT_EQ(html.saida.find("http"), html.saida.find("http://www.w3.org/2000/svg"))
      << "the page names no address but the SVG namespace";
}

std::string arquivoTemporario() {
  std::string nome = testing::TempDir() + "sorttrace_saida.json";
  std::remove(nome.c_str());
  return nome;
}

bool existe(const std::string& nome) {
  return std::ifstream(nome).good();
}

TEST(Sorttrace, WritesTheFileNamedAndNothingElse) {
  const std::string nome = arquivoTemporario();
  const Rodada r = roda({"-o", nome, "tevosortParcial", "1", "3", "2", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.saida, "");
  std::ifstream arquivo(nome);
  std::stringstream conteudo;
  conteudo << arquivo.rdbuf();
  EXPECT_EQ(conteudo.str(), roda({"tevosortParcial", "1", "3", "2", "1"}).saida);
  std::remove(nome.c_str());
}

// cppcheck sees no use of the last two members, which the test reads through a structured binding.
struct Ruim {
  const char* nome;
  // cppcheck-suppress unusedStructMember
  std::vector<std::string> argumentos;
  // cppcheck-suppress unusedStructMember
  const char* mensagem;
};

void PrintTo(const Ruim& r, std::ostream* saida) {
  *saida << r.nome;
}

class SorttraceBadInput : public testing::TestWithParam<Ruim> {};

TEST_P(SorttraceBadInput, OneErrorLineStatusOneNoFile) {
  const std::string nome = arquivoTemporario();
  std::vector<std::string> argumentos{"--html", "-o", nome};
  argumentos.insert(argumentos.end(), GetParam().argumentos.begin(), GetParam().argumentos.end());
  const Rodada r = roda(argumentos);
  EXPECT_EQ(r.saida, std::string("Erro: ") + GetParam().mensagem + "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(existe(nome));
}

const std::vector<std::string> muitas(TestaRastro::maximoDeItens + 1, "3");

INSTANTIATE_TEST_SUITE_P(
    Cases, SorttraceBadInput,
    testing::Values(
        Ruim{
            "UnknownMethod", {"bubbleParcial", "2", "1", "2"}, "metodo desconhecido bubbleParcial"},
        Ruim{"UnknownMethodAlone", {"bubble"}, "metodo desconhecido bubble"},
        Ruim{"NoK", {"selecaoParcial"}, "falta o valor de k"},
        Ruim{"KZero", {"selecaoParcial", "0", "1", "2"}, "k deve ser um inteiro entre 1 e 2"},
        Ruim{"KAboveN", {"todos", "3", "1", "2"}, "k deve ser um inteiro entre 1 e 2"},
        Ruim{"KNotANumber",
             {"selecaoParcial", "dois", "1", "2"},
             "k deve ser um inteiro entre 1 e 2"},
        Ruim{"KeyNotAnInt", {"selecaoParcial", "1", "1", "2x"}, "chave invalida na posicao 2"},
        Ruim{"KeyPastInt", {"selecaoParcial", "1", "2147483648"}, "chave invalida na posicao 1"},
        Ruim{"NoKeys", {"selecaoParcial", "1"}, "numero de itens deve estar entre 1 e 200"},
        Ruim{"TooManyForThePage",
             [] {
               std::vector<std::string> a{"selecaoParcial", "1"};
               a.insert(a.end(), muitas.begin(), muitas.end());
               return a;
             }(),
             "numero de itens deve estar entre 1 e 200"},
        Ruim{"SeedCountTooLarge",
             {"quicksortParcial", "1", "--semente", "7", "201"},
             "numero de itens deve estar entre 1 e 200"},
        Ruim{"SeedNotANumber",
             {"quicksortParcial", "1", "--semente", "-7", "20"},
             "semente deve ser um inteiro entre 0 e 4294967295"},
        Ruim{"HeapTooFew",
             {"heap", "1", "2", "3", "4", "5"},
             "numero de itens deve estar entre 6 e 200"},
        Ruim{"UnknownOption", {"--svg", "heap", "1"}, "opcao desconhecida --svg"},
        Ruim{"KeysAndSeed",
             {"heapsortParcial", "1", "4", "--semente", "1", "9"},
             "chaves e --semente ao mesmo tempo"}),
    [](const testing::TestParamInfo<Ruim>& info) { return std::string(info.param.nome); });

teste::Resultado rodaSorttrace(const std::vector<std::string>& argumentos) {
  std::vector<std::string> linha{"./sorttrace"};
  linha.insert(linha.end(), argumentos.begin(), argumentos.end());
  return teste::executaLimpo(SORTTRACE_DIR, linha, "");
}

TEST(Sorttrace, AsAProcessBadInputExitsOneAndAFolderItCannotWriteIsAnError) {
  teste::Resultado r = rodaSorttrace({"quick", "1", "1"});
  EXPECT_EQ(r.saida, "Erro: metodo desconhecido quick\n");
  EXPECT_EQ(r.status, 1);
  const std::string semPasta = testing::TempDir() + "nao/existe/rastro.html";
  r = rodaSorttrace({"-o", semPasta, "heap", "1", "2", "3", "4", "5", "6"});
  EXPECT_EQ(r.saida, "Erro: nao foi possivel escrever " + semPasta + "\n");
  EXPECT_EQ(r.status, 1);
  r = rodaSorttrace({"--html", "todos", "3", "--semente", "9", "20"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.saida.find("</html>"), std::string::npos);
  r = rodaSorttrace({});
  EXPECT_EQ(r.saida.rfind("Uso: sorttrace", 0), 0u);
  EXPECT_EQ(r.status, 0);
}

}  // namespace
