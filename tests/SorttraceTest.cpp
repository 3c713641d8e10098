// sorttrace in process (its JSON, its page, its seed, the page's entry to the library) and as a
// process (its bad input, its help and man page).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"
#include "ordenacaointerna/permutation/PermutacaoRandomica.h"
#include "programs/sorttrace/NoNavegador.h"
#include "programs/sorttrace/TestaRastro.h"
#include "tests/support/ExecucaoLimpa.h"
#include "tests/support/PaginaDoManual.h"

namespace {

using cap4::TestaRastro;

// What one in-process call leaves behind. Error lines land in saida along with the traces, so a
// test can check both through the same field.
struct Rodada {
  std::string saida;
  int status;
};

// Calls the program's entry directly with a string stream as its output, so no process is started
// and nothing needs capturing. The arguments leave out the program's own name, unlike an argv;
// rodaSorttrace is the one that puts it in front.
Rodada roda(const std::vector<std::string>& argumentos) {
  std::ostringstream saida;
  const int status = TestaRastro::executa(argumentos, saida);
  return {saida.str(), status};
}

// The number, from 1, of the one line of the library's `arquivo` that holds `texto`, as a
// string; empty when no line or more than one does.
std::string linhaDe(const std::string& arquivo, const std::string& texto) {
  // RAIZ_DO_PROJETO is a macro that must come from the build. A file that cannot be opened yields
  // no lines, so the answer is the same empty string as for a text not found.
  std::ifstream fonte(std::string(RAIZ_DO_PROJETO) + "/" + arquivo);
  std::string linha;
  std::string achada;
  for (int n = 1; std::getline(fonte, linha); ++n) {
    if (linha.find(texto) == std::string::npos) continue;
    // A second match gives up instead of keeping the first, because an ambiguous text could point
    // the test at the wrong line without anyone noticing.
    if (!achada.empty()) return "";
    achada = std::to_string(n);
  }
  return achada;
}

// The line numbers expected in the trace are looked up in the library's sources while the test
// runs, so edits that merely shift lines do not break it. The searched snippets themselves must
// stay on exactly one line each: rewording or duplicating one makes linhaDe return an empty
// string.
TEST(Sorttrace, WritesTheVersionedJsonOfATinyRun) {
  // selecaoParcial on 2 1 with k = 1: one comparison, then the exchange of slots 1 and 2, each
  // at the line of the method that told it.
  const std::string selecao = "ordenacaointerna/nucleo/SelecaoParcial.h";
  const std::string pergunta = linhaDe(selecao, "ordem.antes(*j, *menor)");
  const std::string troca = linhaDe(selecao, "observador.troca(i, menor)");
  // Stops here if a snippet was not found exactly once; otherwise the long comparison below would
  // fail with a much less direct message.
  ASSERT_FALSE(pergunta.empty() || troca.empty());
  const Rodada r = roda({"selecaoParcial", "1", "2", "1"});
  EXPECT_EQ(r.status, 0);
  // Slot 0 holds no item, hence the leading 0 in "initial" and "final"; the other entries are ids.
  // In the comparison, a and b are slots while x and y are the ids in them: id 2 has key 1 and id
  // 1 has key 2, so the sign is -1. The exchange then turns [0,1,2] into [0,2,1]. In "at", the
  // first number is an index into "files" and the second a line.
  EXPECT_EQ(r.saida,
            "{\"format\":\"ordenacaointerna-trace\",\"version\":3,\"seed\":null,\"traces\":[\n"
            "{\"method\":\"selecaoParcial\",\"n\":2,\"k\":1,\"heap\":false,\"region\":[1,1],\n"
            "\"items\":[{\"id\":1,\"key\":2},{\"id\":2,\"key\":1}],\n"
            "\"initial\":[0,1,2],\n"
            "\"files\":[\"" +
                selecao +
                "\"],\n"
                "\"events\":[\n"
                "{\"type\":\"op\",\"name\":\"selecaoParcial\",\"args\":[]},\n"
                "{\"type\":\"cmp\",\"a\":2,\"b\":1,\"x\":2,\"y\":1,\"sign\":-1,\"at\":[0," +
                pergunta +
                "]},\n"
                "{\"type\":\"swap\",\"a\":1,\"b\":2,\"at\":[0," +
                troca +
                "]}],\n"
                "\"final\":[0,2,1],\n"
                "\"counts\":{\"cmp\":1,\"swap\":1,\"move\":0,\"key\":0}}]}\n");

  // quicksortParcial on the same: its structure, told by the method, among its moves. The pivot
  // of slot 1 is held by copy; it is compared with itself, still in slot 1, and then with slot
  // 2; the exchange ends the partition, and the copy is let go of.
  const std::string ordena = "ordenacaointerna/nucleo/Ordena.h";
  const std::string particao = "ordenacaointerna/nucleo/Particao.h";
  const Rodada q = roda({"quicksortParcial", "1", "2", "1"});
  const std::string arquivos = R"("files":[")" + ordena + R"(",")" + particao + "\"],\n";
  EXPECT_NE(q.saida.find(arquivos), std::string::npos);
  // Builds the tail of an event, closing brace included. The first argument is the index in
  // "files", where ordena is 0 and particao is 1, in the order just checked.
  auto em = [](const std::string& a, const std::string& linha) {
    return ",\"at\":[" + a + "," + linha + "]}";
  };
  // If the run gave no "events", find returns npos and substr throws, which fails the test.
  const std::string eventos = q.saida.substr(q.saida.find("\"events\""));
  // The slot -1 stands for the held copy, which is in no slot of the array, while x still gives
  // its id. The signs follow from the keys: the pivot against itself is 0, and its key 2 against
  // key 1 in slot 2 is 1. After the exchange the two indexes have crossed, which is why the
  // partition ends with i = 2 and j = 1.
  EXPECT_EQ(eventos.substr(0, eventos.find("\"final\"")),
            "\"events\":[\n"
            "{\"type\":\"op\",\"name\":\"quicksortParcial\",\"args\":[]},\n"
            "{\"type\":\"enter\",\"first\":1,\"last\":2,\"routine\":\"ordena\"" +
                em("0", linhaDe(ordena, "entra(comum::Rotina::ordena")) + ",\n" +
                "{\"type\":\"partition\",\"first\":1,\"last\":2,\"pivot\":1" +
                em("1", linhaDe(particao, "observador.particiona(")) + ",\n" +
                "{\"type\":\"hold\",\"slot\":1,\"id\":1" +
                em("1", linhaDe(particao, "comum::Pivo<It> x(")) + ",\n" +
                "{\"type\":\"cmp\",\"a\":-1,\"b\":1,\"x\":1,\"y\":1,\"sign\":0" +
                em("1", linhaDe(particao, "ordem.depois(*x, *i)")) + ",\n" +
                "{\"type\":\"cmp\",\"a\":-1,\"b\":2,\"x\":1,\"y\":2,\"sign\":1" +
                em("1", linhaDe(particao, "ordem.antes(*x, j[-1])")) + ",\n" +
                "{\"type\":\"swap\",\"a\":1,\"b\":2" + em("1", linhaDe(particao, "x.troca(")) +
                ",\n" + "{\"type\":\"drop\",\"id\":1" + em("1", linhaDe(particao, "x.solta(")) +
                ",\n" + "{\"type\":\"partitioned\",\"i\":2,\"j\":1" +
                em("1", linhaDe(particao, "observador.particionou(")) + ",\n" +
                "{\"type\":\"leave\",\"routine\":\"ordena\"" +
                em("0", linhaDe(ordena, "sai(comum::Rotina::ordena")) + "],\n");
}

// Walks the method table and looks for each name from where the previous one was found, so the
// traces must be present and also come in the table's order.
TEST(Sorttrace, AllSixAndTheHeapInOneDocumentEach) {
  const Rodada seis = roda({"todos", "2", "4", "1", "3"});
  EXPECT_EQ(seis.status, 0);
  std::size_t desde = 0;
  for (const TestaRastro::Metodo& m : TestaRastro::metodos()) {
    const std::size_t onde = seis.saida.find(R"({"method":")" + std::string(m.nome) + "\"", desde);
    ASSERT_NE(onde, std::string::npos) << m.nome;
    desde = onde;
  }
  // With n = 3 and k = 2 the region is the last k slots, n - k + 1 to n, so 2 to 3. A method that
  // leaves its result at the front has a region starting at 1, as in the [1,1] of the first test.
  EXPECT_NE(seis.saida.find("\"region\":[2,3]"), std::string::npos) << "heapsortParcial's end";

  // heap takes no k: all six numbers are keys. Id 7 in the second check is therefore an item
  // beyond the six given, and its key is the largest int.
  const Rodada heap = roda({"heap", "9", "8", "7", "6", "5", "4"});
  EXPECT_EQ(heap.status, 0);
  EXPECT_NE(heap.saida.find("{\"type\":\"op\",\"name\":\"diminuiChave\",\"args\":[6,5]}"),
            std::string::npos);
  EXPECT_NE(heap.saida.find("{\"type\":\"key\",\"id\":7,\"key\":2147483647,\"at\":["),
            std::string::npos);
}

// Repeats the shuffle directly on the library with the same seed and builds the "items" text it
// must lead to, then compares that with the program's run. The seed is state shared by the whole
// process, so the order of the calls matters.
TEST(Sorttrace, SeedShufflesAsSorttrialDoesAndGivesTheClockBack) {
  const std::uint32_t semente = 12345;
  cap4::PermutacaoRandomica::usaSemente(semente);
  std::vector<cap4::MeuItem> itens;
  for (int i = 1; i <= 20; ++i)
    itens.emplace_back(i);
  // The library's arrays are used from slot 1, so slot 0 is filled with a null pointer. The
  // pointers are taken only after itens is complete, since growing that vector could move its
  // elements and leave them dangling.
  std::vector<cap4::Item<int>*> v{nullptr};
  std::transform(itens.begin(), itens.end(), std::back_inserter(v),
                 [](cap4::MeuItem& item) { return &item; });
  cap4::PermutacaoRandomica::permut(v.data(), 20);
  // Drops the seed set above before the program runs, so that the run has to apply --semente by
  // itself.
  cap4::PermutacaoRandomica::usaPlataforma(nullptr);
  std::string esperado = "\"items\":[";
  // Ids number the slots after the shuffle, from 1 to 20, while the keys carry the shuffled
  // values.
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
  // Two readings can be equal when they fall too close together, so it keeps trying until one
  // differs; the limit keeps a stuck clock from hanging the test.
  for (int i = 0; i < 1000000 && !mudou; ++i)
    mudou = cap4::PermutacaoRandomica::rand0a1() != a;
  EXPECT_TRUE(mudou);
}

TEST(Sorttrace, PageCarriesItsCodeAndTheTrace) {
  const Rodada json = roda({"insercaoParcial", "2", "3", "1", "2"});
  const Rodada html = roda({"--html", "insercaoParcial", "2", "3", "1", "2"});
  EXPECT_EQ(html.status, 0);
  // Searching backwards from position 0 can match only at the start, so this checks a prefix
  // without scanning the page.
  EXPECT_EQ(html.saida.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(html.saida.find("/*@"), std::string::npos) << "a placeholder left";
  // The trace can be looked for unchanged because it holds no "</", the sequence that escreveHtml
  // rewrites.
  EXPECT_NE(html.saida.find(json.saida), std::string::npos);
  EXPECT_EQ(html.saida.find("http"), html.saida.find("http://www.w3.org/2000/svg"))
      << "the page names no address but the SVG namespace";
}

TEST(Sorttrace, TheDataCannotEndItsScriptElement) {
  // A direct call with text that would close the element: the page keeps one "</script" per
  // script element of its own, and the data reads back the same in JSON ("<\/" is "</").
  const std::string dados = R"({"a":"</script><script>x()</script>","b":"</SCRIPT","c":"<<//"})";
  std::ostringstream com;
  TestaRastro::escreveHtml(dados, com);
  std::ostringstream sem;
  // A page with empty data gives the baseline: whatever "</" it has belongs to the page itself, so
  // an equal count means the data added none.
  TestaRastro::escreveHtml("{}", sem);
  auto conta = [](const std::string& texto, const std::string& parte) {
    std::size_t n = 0;
    for (std::size_t i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(conta(com.str(), "</"), conta(sem.str(), "</"));
  // Only a slash right after "<" gains a backslash: "<<//" becomes "<<\//", and the opening script
  // tag stays as it was. Upper case is covered too, since HTML tag names ignore case.
  EXPECT_NE(
      com.str().find(R"({"a":"<\/script><script>x()<\/script>","b":"<\/SCRIPT","c":"<<\//"})"),
      std::string::npos);
}

TEST(Sorttrace, ThePagesEntryAnswersAsTheProgramDoes) {
  for (const std::vector<std::string>& argumentos :
       {std::vector<std::string>{"tevosortParcial", "2", "5", "1", "4", "2", "3"},
        std::vector<std::string>{"todos", "3", "--semente", "4", "9"},
        std::vector<std::string>{"insercaoParcial", "9", "1", "2"},
        std::vector<std::string>{"selecaoParcial", "1", "--svg"}}) {
    // The page's entry takes its arguments as one string, one per line. The four cases cover two
    // good runs, a k out of range and an unknown option, so error texts must match as well as
    // traces.
    std::string linhas;
    for (const std::string& a : argumentos)
      linhas += a + "\n";
    EXPECT_EQ(sorttraceRastreia(linhas.c_str()), roda(argumentos).saida) << linhas;
  }
  // What only the native program does is refused with one line.
  for (const char* linhas : {"--html\nheap\n1\n2\n3\n4\n5\n6", "--help", ""})
    EXPECT_EQ(std::string(sorttraceRastreia(linhas)), "Erro: a pagina pede so o rastro em JSON\n")
        << linhas;
  EXPECT_EQ(std::string(sorttraceRastreia(nullptr)), "Erro: a pagina pede so o rastro em JSON\n");
}

// A file of the test's own, since CTest runs the cases side by side.
std::string arquivoTemporario() {
  // current_test_info is null outside a running test, so this function must be called from within
  // a test body.
  const testing::TestInfo* teste = testing::UnitTest::GetInstance()->current_test_info();
  std::string proprio = std::string(teste->test_suite_name()) + "_" + teste->name();
  // Names of parameterised tests contain slashes, which would otherwise be read as folders that do
  // not exist.
  std::replace(proprio.begin(), proprio.end(), '/', '_');
  std::string nome = testing::TempDir() + "sorttrace_" + proprio + ".saida";
  // Removes what an interrupted earlier run may have left, so that a file found later was written
  // by this one.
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
  // The file must hold exactly what the same run without -o writes to the output.
  EXPECT_EQ(conteudo.str(), roda({"tevosortParcial", "1", "3", "2", "1"}).saida);
  std::remove(nome.c_str());
}

// cppcheck sees no use of the last two members, which the test reads through a structured binding.
struct Caso {
  // Also becomes the end of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* nome;
  // cppcheck-suppress unusedStructMember
  std::vector<std::string> argumentos;
  // cppcheck-suppress unusedStructMember
  const char* mensagem;  ///< the error, without "Erro: "; null for an input at a bound, accepted
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso; it
// makes failures show the case's name.
void PrintTo(const Caso& c, std::ostream* saida) {
  *saida << c.nome;
}

class SorttraceBadAndBoundaryInput : public testing::TestWithParam<Caso> {};

// Bad input: one error line, status 1 and no file. Input at a bound: the page in the file, and
// nothing on the output.
TEST_P(SorttraceBadAndBoundaryInput, OneErrorLineStatusOneNoFileOrThePage) {
  const std::string nome = arquivoTemporario();
  // Every case runs with a valid output file already named, so a bad input that created the file
  // before being checked would be caught by the last assertion.
  std::vector<std::string> argumentos{"--html", "-o", nome};
  argumentos.insert(argumentos.end(), GetParam().argumentos.begin(), GetParam().argumentos.end());
  const Rodada r = roda(argumentos);
  if (GetParam().mensagem == nullptr) {
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.status, 0);
    std::ifstream arquivo(nome);
    std::stringstream conteudo;
    conteudo << arquivo.rdbuf();
    EXPECT_EQ(conteudo.str().rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(conteudo.str().find("\"traces\":["), std::string::npos);
    std::remove(nome.c_str());
    return;
  }
  EXPECT_EQ(r.saida, std::string("Erro: ") + GetParam().mensagem + "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(existe(nome));
}

// One item over the limit and, below, exactly the limit. Both are taken from the program's
// constant, but the expected messages spell out 200 and must change along with it.
const std::vector<std::string> muitas(TestaRastro::maximoDeItens + 1, "3");
const std::vector<std::string> todasAsQueCabem(TestaRastro::maximoDeItens, "3");

// inicio is taken by value, so the function extends its own copy and the shared lists stay
// untouched.
std::vector<std::string> seguidas(std::vector<std::string> inicio,
                                  const std::vector<std::string>& resto) {
  inicio.insert(inicio.end(), resto.begin(), resto.end());
  return inicio;
}

// Several cases sit in pairs around a bound: with two keys, k = 2 passes while 0 and 3 fail, and
// heap accepts 6 items but not 5. Others fix which error wins: an unknown method is reported even
// when k is missing too, and an unknown option beats a --help that comes after it. Key positions
// count from 1 and skip k, so "2x" in 1 2x is at position 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SorttraceBadAndBoundaryInput,
    testing::Values(
        Caso{
            "UnknownMethod", {"bubbleParcial", "2", "1", "2"}, "metodo desconhecido bubbleParcial"},
        Caso{"UnknownMethodAlone", {"bubble"}, "metodo desconhecido bubble"},
        Caso{"NoK", {"selecaoParcial"}, "falta o valor de k"},
        Caso{"KZero", {"selecaoParcial", "0", "1", "2"}, "k deve ser um inteiro entre 1 e 2"},
        Caso{"KAboveN", {"todos", "3", "1", "2"}, "k deve ser um inteiro entre 1 e 2"},
        Caso{"KEqualToN", {"selecaoParcial", "2", "1", "2"}, nullptr},
        Caso{"KNotANumber",
             {"selecaoParcial", "dois", "1", "2"},
             "k deve ser um inteiro entre 1 e 2"},
        Caso{"KeyNotAnInt", {"selecaoParcial", "1", "1", "2x"}, "chave invalida na posicao 2"},
        Caso{"KeyPastInt", {"selecaoParcial", "1", "2147483648"}, "chave invalida na posicao 1"},
        Caso{"NoKeys", {"selecaoParcial", "1"}, "numero de itens deve estar entre 1 e 200"},
        Caso{"TooManyForThePage", seguidas({"selecaoParcial", "1"}, muitas),
             "numero de itens deve estar entre 1 e 200"},
        Caso{"AsManyAsThePageShows", seguidas({"quicksortParcial", "1"}, todasAsQueCabem), nullptr},
        Caso{"SeedCountTooLarge",
             {"quicksortParcial", "1", "--semente", "7", "201"},
             "numero de itens deve estar entre 1 e 200"},
        Caso{"SeedCountZero",
             {"quicksortParcial", "1", "--semente", "7", "0"},
             "numero de itens deve estar entre 1 e 200"},
        Caso{"SeedCountOne", {"selecaoParcial", "1", "--semente", "1", "1"}, nullptr},
        Caso{"SeedNotANumber",
             {"quicksortParcial", "1", "--semente", "-7", "20"},
             "semente deve ser um inteiro entre 0 e 4294967295"},
        Caso{"SeedWithoutCount",
             {"quicksortParcial", "1", "--semente", "7"},
             "--semente pede a semente e o numero de itens"},
        Caso{"HeapTooFew",
             {"heap", "1", "2", "3", "4", "5"},
             "numero de itens deve estar entre 6 e 200"},
        Caso{"HeapFewestBySeed", {"heap", "--semente", "1", "6"}, nullptr},
        Caso{"HeapSeedCountTooFew",
             {"heap", "--semente", "1", "5"},
             "numero de itens deve estar entre 6 e 200"},
        Caso{"OutputNamedLast",
             {"heapsortParcial", "1", "3", "-o"},
             "falta o nome do arquivo depois de -o"},
        Caso{"UnknownOption", {"--svg", "heap", "1"}, "opcao desconhecida: --svg"},
        Caso{"UnknownOptionBeforeHelp", {"-x", "--help"}, "opcao desconhecida: -x"},
        Caso{"KeysAndSeed",
             {"heapsortParcial", "1", "4", "--semente", "1", "9"},
             "chaves e --semente ao mesmo tempo"}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// Runs the built program as a real process, with its path as argv[0] and empty standard input.
teste::Resultado rodaSorttrace(const std::vector<std::string>& argumentos) {
  std::vector<std::string> linha{"./sorttrace"};
  linha.insert(linha.end(), argumentos.begin(), argumentos.end());
  return teste::executaLimpo(SORTTRACE_DIR, linha, "");
}

TEST(Sorttrace, AsAProcessBadInputExitsOneAndAFolderItCannotWriteIsAnError) {
  teste::Resultado r = rodaSorttrace({"quick", "1", "1"});
  EXPECT_EQ(r.saida, "Erro: metodo desconhecido quick\n");
  EXPECT_EQ(r.status, 1);
  // Nothing here creates these folders, so opening the file fails even though the arguments are
  // good.
  const std::string semPasta = testing::TempDir() + "nao/existe/rastro.html";
  r = rodaSorttrace({"-o", semPasta, "heap", "1", "2", "3", "4", "5", "6"});
  EXPECT_EQ(r.saida, "Erro: nao foi possivel escrever " + semPasta + "\n");
  EXPECT_EQ(r.status, 1);
  r = rodaSorttrace({"--html", "todos", "3", "--semente", "9", "20"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.saida.find("</html>"), std::string::npos);
  // No arguments is not an error: the usage text comes with status 0. It starts with "Uso:
  // sorttrace", without the "./" that the --help text has.
  r = rodaSorttrace({});
  EXPECT_EQ(r.saida.rfind("Uso: sorttrace", 0), 0u);
  EXPECT_EQ(r.status, 0);
}

TEST(Sorttrace, HelpIsWrittenAndNothingRunsAndTheManPageSaysTheSame) {
  const teste::Resultado r = rodaSorttrace({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.saida.rfind("Uso: ./sorttrace [--html] [-o arquivo] (<metodo|todos> <k> | heap)", 0),
            0u)
      << r.saida;
  // The word "format" opens every JSON trace, so its absence shows that no method was run and
  // written.
  EXPECT_EQ(r.saida.find("\"format\""), std::string::npos);
  // The expected list is built from the program's own table, so a method added there must appear
  // in the help text in the same place.
  std::string nomes = "Metodos:";
  for (const TestaRastro::Metodo& m : TestaRastro::metodos())
    nomes += std::string(" ") + m.nome;
  EXPECT_NE(r.saida.find(nomes + "."), std::string::npos) << "the table's methods, in its order";
  // Help wins after another option, before an unknown method, and in the middle of a valid
  // request, even with an unknown option behind it. The table above has the opposite order, where
  // -x comes first and is refused.
  for (const std::vector<std::string>& argumentos :
       {std::vector<std::string>{"-h"}, std::vector<std::string>{"--html", "-h", "bubble"},
        std::vector<std::string>{"selecaoParcial", "1", "--help", "-x"}}) {
    const teste::Resultado outra = rodaSorttrace(argumentos);
    EXPECT_EQ(outra.saida, r.saida);
    EXPECT_EQ(outra.status, 0);
  }
  // MAN_DIR must be a string literal, since it is joined to the file name at compile time.
  teste::verificaManual(r.saida, MAN_DIR "/sorttrace.1", "sorttrace");
}

}  // namespace
