/*
 * Answers a list of sorttrace arguments with a request for usage or help, an error text, or the
 * JSON of one or more traced runs. responde drives it: the arguments are sorted into a Pedido, the
 * keys are parsed or shuffled from a seed, k is checked against their number, and only then are
 * methods run. Each run has its own items and its own Rastro, which stays in the Execucao until
 * escreveJson reads it. No file or page is written here: the wish for one is passed back in the
 * Resposta.
 */
#include "programs/sorttrace/TestaRastro.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>

#include "ordenacaointerna/heap/FPHeapMin.h"
#include "ordenacaointerna/partialsort/MetodosParciais.h"
#include "ordenacaointerna/permutation/PermutacaoRandomica.h"
#include "programs/LeInteiro.h"
#include "programs/sorttrace/ItemRastreado.h"

namespace cap4 {

using cap4_ordenacaointerna::FPHeapMin;

namespace {

// Gives each method type a plain function of one signature, so that its address can be kept in the
// table of metodos().
template <typename Metodo>
void executaComObservador(Item<int>** v, int n, int k, ObservadorDoRastro& observador) {
  Metodo::itens(v, n, k, observador);
}

}  // namespace

// The table is built on the first call and never changed afterwards, so pointers to its elements,
// such as metodoChamado returns, stay valid. The argument of the lambda serves only for its type,
// from which the name, the side of the result and the function are taken.
const std::vector<TestaRastro::Metodo>& TestaRastro::metodos() {
  static const std::vector<Metodo> seis = [] {
    std::vector<Metodo> lista;
    cap4_ordenacaointerna::paraCadaMetodoParcial([&lista](auto metodo) {
      using M = decltype(metodo);
      lista.push_back({M::descricao.nome,
                       M::descricao.resultado == cap4_ordenacaointerna::Resultado::noFim,
                       &executaComObservador<M>});
    });
    return lista;
  }();
  return seis;
}

const TestaRastro::Metodo* TestaRastro::metodoChamado(const std::string& nome) {
  const auto& lista = metodos();
  const auto m = std::find_if(lista.begin(), lista.end(),
                              [&nome](const Metodo& candidato) { return nome == candidato.nome; });
  return m == lista.end() ? nullptr : &*m;
}

namespace {

using Itens = std::vector<std::unique_ptr<ItemRastreado>>;

// With a fresh recorder the ids follow the order of the keys, so id i is the item that vetorDe
// puts in slot i.
Itens criaItens(const std::vector<int>& chaves, Rastro& rastro) {
  Itens itens;
  itens.reserve(chaves.size());
  std::transform(chaves.begin(), chaves.end(), std::back_inserter(itens),
                 [&rastro](int chave) { return std::make_unique<ItemRastreado>(chave, rastro); });
  return itens;
}

// A 1-based array over the items: slot 0 empty.
std::vector<Item<int>*> vetorDe(const Itens& itens) {
  // The pointers are borrowed: the items must outlive the array.
  std::vector<Item<int>*> v{nullptr};
  v.reserve(itens.size() + 1);
  std::transform(itens.begin(), itens.end(), std::back_inserter(v),
                 [](const auto& item) { return item.get(); });
  return v;
}

}  // namespace

// Checks nothing itself: k must lie in 1..n, which responde makes sure of before calling.
TestaRastro::Execucao TestaRastro::rastreia(const Metodo& metodo, const std::vector<int>& chaves,
                                            int k) {
  // The recorder lives on the heap because the items refer to it and it cannot be copied; moving
  // the Execucao leaves its address unchanged.
  Execucao execucao{metodo.nome, k, metodo.resultadoNoFim, chaves, std::make_unique<Rastro>()};
  Rastro& rastro = *execucao.rastro;
  const Itens itens = criaItens(chaves, rastro);
  std::vector<Item<int>*> v = vetorDe(itens);
  const int n = static_cast<int>(chaves.size());
  // Comes after the items are created, because the recorder sizes its count of places from the ids
  // registered so far.
  rastro.observa(v.data(), n);
  rastro.marcaOperacao(metodo.nome);
  ObservadorDoRastro observador(rastro);
  metodo.executa(v.data(), n, k, observador);
  // Must come before the return, which destroys the array and the items. Afterwards only the lists
  // stored in the recorder may be read, not the array it watched.
  rastro.encerra();
  return execucao;
}

// Runs a fixed series of heap operations, each announced by marcaOperacao before the call so that
// its events follow its name. The arguments of diminuiChave and insere are the same for all
// inputs; only the keys vary.
TestaRastro::Execucao TestaRastro::rastreiaHeap(const std::vector<int>& chaves) {
  Execucao execucao{"heap", 0, false, chaves, std::make_unique<Rastro>()};
  Rastro& rastro = *execucao.rastro;
  const int n = static_cast<int>(chaves.size());
  // One slot more than the keys, so that the insertion is never refused.
  FPHeapMin heap(n + 1);
  Itens itens = criaItens(chaves, rastro);
  // Registered after the keys, so with 10 keys it has id 11. It must exist before observa,
  // although it enters the heap only at insere.
  auto novo = std::make_unique<ItemRastreado>(6, rastro);
  std::vector<Item<int>*> v = vetorDe(itens);
  // Watches the heap's own array, not v, and does so before copia, so the initial slots show the
  // heap before any key is in it. The last watched slot, n + 1, is the one the insertion needs.
  rastro.observa(heap.vetor(), n + 1);
  ObservadorDoRastro observador(rastro);

  rastro.marcaOperacao("copia", {n});
  heap.copia(v.data(), n, observador);
  for (auto& item : itens)
    static_cast<void>(item.release());  // the heap owns them now
  rastro.marcaOperacao("constroi");
  heap.constroi(observador);
  rastro.marcaOperacao("diminuiChave", {6, 5});
  heap.diminuiChave(6, 5, observador);
  rastro.marcaOperacao("insere", {6});
  heap.insere(novo.get(), observador);
  static_cast<void>(novo.release());  // the heap's now
  // Here the argument is the result, the key of the minimum, which has to be read before the event
  // is made. The call takes no observer, so it reports no moves.
  rastro.marcaOperacao("min", {heap.min()->recuperaChave()});
  rastro.marcaOperacao("retiraMin");
  // Owns the item taken out, which is then destroyed on return.
  const std::unique_ptr<Item<int>> retirado(heap.retiraMin(observador));
  rastro.encerra();
  return execucao;
}

namespace {

// An empty list gives "[]"; commas go before each value but the first.
void escreveLista(const std::vector<int>& valores, std::ostream& saida) {
  saida << '[';
  for (std::size_t i = 0; i < valores.size(); ++i)
    saida << (i > 0 ? "," : "") << valores[i];
  saida << ']';
}

// Names here are the method, operation and routine names of the library and the paths of its
// files, which need no escaping.
void escreveEvento(const Evento& e, std::ostream& saida) {
  using Tipo = Evento::Tipo;
  saida << R"({"type":")" << nomeDoTipo(e.tipo) << '"';
  // Both ends are inclusive, so an empty range has last one below first, for example first 4 and
  // last 3.
  auto faixa = [&saida, &e] { saida << R"(,"first":)" << e.a << R"(,"last":)" << e.b; };
  // Each kind writes only the fields that have a meaning for it. A new kind needs a case here, a
  // name in nomeDoTipo and, if it is a move, its effect in notaMovimento.
  switch (e.tipo) {
    case Tipo::comparacao:
      saida << R"(,"a":)" << e.a << R"(,"b":)" << e.b << R"(,"x":)" << e.x << R"(,"y":)" << e.y
            << R"(,"sign":)" << e.valor;
      break;
    case Tipo::troca:
      saida << R"(,"a":)" << e.a << R"(,"b":)" << e.b;
      break;
    case Tipo::toma:
    case Tipo::segura:
    case Tipo::poe:
    case Tipo::poeCopia:
    case Tipo::descarta:
    case Tipo::recebe:
      saida << R"(,"slot":)" << e.a << R"(,"id":)" << e.x;
      break;
    case Tipo::solta:
    case Tipo::entrega:
      // These two concern only the variable taken last, so there is no slot to write.
      saida << R"(,"id":)" << e.x;
      break;
    case Tipo::escreve:
    case Tipo::copia:
      saida << R"(,"to":)" << e.a << R"(,"from":)" << e.b << R"(,"id":)" << e.x;
      break;
    case Tipo::chave:
      saida << R"(,"id":)" << e.x << R"(,"key":)" << e.valor;
      break;
    case Tipo::operacao:
      saida << R"(,"name":")" << e.nome << R"(","args":)";
      escreveLista(e.argumentos, saida);
      break;
    case Tipo::entrada:
      faixa();
      saida << R"(,"routine":")" << e.nome << '"';
      break;
    case Tipo::saida:
      saida << R"(,"routine":")" << e.nome << '"';
      break;
    case Tipo::particao:
      faixa();
      saida << R"(,"pivot":)" << e.x;
      break;
    case Tipo::particionou:
      saida << R"(,"i":)" << e.a << R"(,"j":)" << e.b;
      break;
    case Tipo::pivo:
      saida << R"(,"slot":)" << e.a;
      break;
    case Tipo::construcao:
    case Tipo::heap:
    case Tipo::candidatos:
      faixa();
      break;
  }
  // Ids start at 1, so 0 can mean that nothing was lost. File indices start at 0, hence the
  // different test on the next line.
  if (e.perdido != 0) saida << R"(,"lost":)" << e.perdido;
  if (e.arquivo >= 0) saida << R"(,"at":[)" << e.arquivo << ',' << e.linha << ']';
  saida << '}';
}

void escreveExecucao(const TestaRastro::Execucao& x, std::ostream& saida) {
  const Rastro& r = *x.rastro;
  const int n = static_cast<int>(x.chaves.size());
  const bool heap = x.metodo == "heap";
  // The "heap" field is true both for the run on the heap and for methods that leave their result
  // at the end.
  saida << R"({"method":")" << x.metodo << R"(","n":)" << n << R"(,"k":)" << x.k << R"(,"heap":)"
        << (heap || x.resultadoNoFim ? "true" : "false") << R"(,"region":)";
  if (heap)
    saida << "null";
  else
    escreveLista(x.resultadoNoFim ? std::vector<int>{n - x.k + 1, n} : std::vector<int>{1, x.k},
                 saida);
  saida << ",\n\"items\":[";
  // These are the keys at registration; later changes appear only as "key" events. A heap run
  // lists one item more than "n", because the inserted one is registered too: 6 keys give 7 items.
  const std::vector<int>& chaves = r.chavesIniciais();
  for (std::size_t id = 1; id < chaves.size(); ++id)
    saida << (id > 1 ? "," : "") << R"({"id":)" << id << R"(,"key":)" << chaves[id] << '}';
  saida << "],\n\"initial\":";
  escreveLista(r.slotsIniciais(), saida);
  saida << ",\n\"files\":[";
  for (std::size_t f = 0; f < r.arquivos().size(); ++f)
    saida << (f > 0 ? "," : "") << '"' << r.arquivos()[f] << '"';
  saida << "],\n\"events\":[";
  // The line break is written before each event, so a run without events still gives a valid empty
  // list.
  bool primeiro = true;
  for (const Evento& e : r.eventos()) {
    saida << (primeiro ? "\n" : ",\n");
    escreveEvento(e, saida);
    primeiro = false;
  }
  saida << "],\n\"final\":";
  escreveLista(r.slotsFinais(), saida);
  // Each count is a fresh pass over the events, so the totals agree with the list just written.
  // "move" leaves the exchanges out.
  saida << ",\n\"counts\":{\"cmp\":" << r.comparacoes() << R"(,"swap":)"
        << r.conta(Evento::Tipo::troca) << R"(,"move":)" << r.movimentos() << R"(,"key":)"
        << r.mudancasDeChave() << "}}";
}

}  // namespace

// A null semente means that the keys were typed in, and "seed" becomes null, which keeps it apart
// from the valid seed 0.
void TestaRastro::escreveJson(const std::vector<Execucao>& execucoes, const std::uint32_t* semente,
                              std::ostream& saida) {
  saida << R"({"format":"ordenacaointerna-trace","version":3,"seed":)";
  if (semente != nullptr)
    saida << *semente;
  else
    saida << "null";
  saida << ",\"traces\":[\n";
  for (std::size_t i = 0; i < execucoes.size(); ++i) {
    if (i > 0) saida << ",\n";
    escreveExecucao(execucoes[i], saida);
  }
  saida << "]}\n";
}

namespace {

// The numbers stay as text here: lePedido checks only the shape of the arguments, and
// preparaChaves and responde turn them into values and check the ranges.
struct Pedido {
  bool ajuda = false;
  bool html = false;
  std::string arquivo;
  std::string metodo;
  std::string k;
  std::vector<std::string> chaves;
  bool comSemente = false;
  std::string semente;
  std::string contagem;
};

// The usage's argument forms, after the program's name.
constexpr const char* argumentosDoUso =
    "[--html] [-o arquivo] (<metodo|todos> <k> | heap) (<chaves...> | --semente <s> <n>)";

// Everything the help text says after its usage line and before the list of methods; the man
// page says the same.
constexpr const char* textoDaAjuda =
    R"(Roda um metodo de ordenacao parcial da biblioteca, ou os seis com todos,
sobre itens que registram cada comparacao e cada movimento, e escreve o rastro
em JSON, ou uma pagina HTML que o mostra passo a passo e abre sem rede; heap
roda as operacoes do queuetrial sobre um heap de minimo. As chaves sao
inteiros, de 1 a 200 (de 6 a 200 para heap), e k vai de 1 ao numero de chaves.
)";

// What the help says after the list of methods.
constexpr const char* opcoesDaAjuda = R"(
Opcoes:
  --html
      escreve a pagina HTML em vez do JSON
  -o arquivo
      escreve em arquivo em vez da saida padrao, so depois de feito o rastro
  --semente s n
      usa as chaves 1 a n embaralhadas a partir da semente s, um inteiro de 0 a
      4294967295, como sorttrial --semente s as embaralha
  -h, --help
      escreve o texto de ajuda e termina

Status de saida:
  0  o rastro foi escrito, ou o uso ou o texto de ajuda
  1  entrada invalida ou arquivo que nao se pode escrever; uma linha "Erro: "
     diz qual
)";

// Returns an error text, or an empty one when the arguments have the right shape.
std::string lePedido(const std::vector<std::string>& argumentos, Pedido& pedido) {
  // Whatever is not an option is collected in order, so options may stand before, between or after
  // the method, k and the keys.
  std::vector<std::string> posicionais;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (a == "-h" || a == "--help") {
      pedido.ajuda = true;
      // Help ends the reading at once, so what follows it is not checked; a mistake found before
      // it is still reported.
      return "";
    }
    if (a == "--html") {
      pedido.html = true;
    } else if (a == "-o") {
      if (i + 1 >= argumentos.size()) return "falta o nome do arquivo depois de -o";
      pedido.arquivo = argumentos[++i];
    } else if (a == "--semente") {
      if (i + 2 >= argumentos.size()) return "--semente pede a semente e o numero de itens";
      pedido.comSemente = true;
      pedido.semente = argumentos[++i];
      pedido.contagem = argumentos[++i];
    } else if (a.size() > 1 && a[0] == '-' && (a[1] < '0' || a[1] > '9')) {
      // A minus sign followed by a digit does not come here, so "-5" can be a key. A lone "-" is
      // not an option either and goes with the positional arguments.
      return "opcao desconhecida: " + a;
    } else {
      posicionais.push_back(a);
    }
  }
  if (posicionais.empty()) return "falta o metodo";
  pedido.metodo = posicionais[0];
  if (TestaRastro::metodoChamado(pedido.metodo) == nullptr && pedido.metodo != "todos" &&
      pedido.metodo != "heap")
    return "metodo desconhecido " + pedido.metodo;
  std::size_t primeiraChave = 1;
  if (pedido.metodo != "heap") {
    if (posicionais.size() < 2) return "falta o valor de k";
    pedido.k = posicionais[1];
    primeiraChave = 2;
  }
  pedido.chaves.assign(posicionais.begin() + static_cast<std::ptrdiff_t>(primeiraChave),
                       posicionais.end());
  // Having neither keys nor a seed passes here; preparaChaves then refuses it, as zero keys are
  // below the minimum.
  if (pedido.comSemente && !pedido.chaves.empty()) return "chaves e --semente ao mesmo tempo";
  return "";
}

}  // namespace

namespace {

// The keys of the run, from the arguments or from the seed, which it reads into `semente`;
// returns an error text, or an empty one. `menor` is the fewest keys the method takes.
std::string preparaChaves(const Pedido& pedido, int menor, std::vector<int>& chaves,
                          std::uint32_t& semente) {
  // Built ahead because both ways of giving keys can end in this same message.
  std::string faixa = "numero de itens deve estar entre " + std::to_string(menor) + " e " +
                      std::to_string(TestaRastro::maximoDeItens);
  if (pedido.comSemente) {
    if (!leInteiro(pedido.semente, semente))
      return "semente deve ser um inteiro entre 0 e 4294967295";
    int n = 0;
    if (!leInteiro(pedido.contagem, n) || n < menor || n > TestaRastro::maximoDeItens) return faixa;
    // Position 0 is a filler for the 1-based shuffle and is left out when the keys are copied to
    // chaves.
    std::vector<int> v(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
      v[i] = i;
    // Set immediately before the only shuffle, so the same seed and count give the same keys
    // whatever ran earlier in the process.
    PermutacaoRandomica::usaSemente(semente);
    PermutacaoRandomica::permut(v.data(), n);
    PermutacaoRandomica::usaPlataforma(nullptr);
    chaves.assign(v.begin() + 1, v.end());
    return "";
  }
  for (std::size_t p = 0; p < pedido.chaves.size(); ++p) {
    int chave = 0;
    if (!leInteiro(pedido.chaves[p], chave))
      return "chave invalida na posicao " + std::to_string(p + 1);
    chaves.push_back(chave);
  }
  const int n = static_cast<int>(chaves.size());
  // Checked after all keys were parsed, so an unreadable key is reported before a wrong number of
  // keys.
  return n < menor || n > TestaRastro::maximoDeItens ? faixa : "";
}

}  // namespace

// The program's name is fixed here, while ajuda takes it from the caller. Both list the methods
// from metodos(), so a new method shows up in them by itself.
std::string TestaRastro::uso() {
  std::string texto =
      "Uso: sorttrace [--html] [-o arquivo] <metodo|todos> <k> (<chaves...> | --semente <s> <n>)\n"
      "     sorttrace [--html] [-o arquivo] heap (<chaves...> | --semente <s> <n>)\n"
      "metodos:";
  for (const Metodo& m : metodos())
    texto += std::string(" ") + m.nome;
  return texto + "\n";
}

std::string TestaRastro::ajuda(const std::string& nome) {
  std::string texto = "Uso: " + nome + " " + argumentosDoUso + "\n" + textoDaAjuda + "\nMetodos:";
  for (const Metodo& m : metodos())
    texto += std::string(" ") + m.nome;
  return texto + ".\n" + opcoesDaAjuda;
}

TestaRastro::Resposta TestaRastro::responde(const std::vector<std::string>& argumentos) {
  Resposta resposta;
  if (argumentos.empty()) {
    // Only the kind is set, here and for help: the text stays empty, and the caller gets it from
    // uso() or ajuda().
    resposta.tipo = Resposta::Tipo::uso;
    return resposta;
  }
  // Fills the answer held by reference and returns a copy of it, so each check below can leave in
  // one statement.
  auto erro = [&resposta](std::string texto) {
    resposta.tipo = Resposta::Tipo::erro;
    resposta.texto = std::move(texto);
    return resposta;
  };
  Pedido pedido;
  std::string problema = lePedido(argumentos, pedido);
  if (!problema.empty()) return erro(problema);
  if (pedido.ajuda) {
    resposta.tipo = Resposta::Tipo::ajuda;
    return resposta;
  }
  const bool heap = pedido.metodo == "heap";
  std::vector<int> chaves;
  std::uint32_t semente = 0;
  // The keys come before k, because the upper limit of k is the number of keys. The vector must be
  // empty on entry, since typed keys are appended to it.
  problema = preparaChaves(pedido, heap ? menorHeap : 1, chaves, semente);
  if (!problema.empty()) return erro(problema);
  const int n = static_cast<int>(chaves.size());
  int k = 0;
  // For heap no k was read and the test is skipped; rastreiaHeap records 0 in its place.
  if (!heap && (!leInteiro(pedido.k, k) || k < 1 || k > n))
    return erro("k deve ser um inteiro entre 1 e " + std::to_string(n));

  std::vector<Execucao> execucoes;
  if (heap) {
    execucoes.push_back(rastreiaHeap(chaves));
  } else {
    for (const Metodo& m : metodos())
      if (pedido.metodo == "todos" || pedido.metodo == m.nome)
        execucoes.push_back(rastreia(m, chaves, k));
  }
  std::ostringstream json;
  // The seed's address is passed only when --semente was given; semente is 0 otherwise and must
  // not appear as if it had been asked for.
  escreveJson(execucoes, pedido.comSemente ? &semente : nullptr, json);
  resposta.tipo = Resposta::Tipo::documento;
  resposta.texto = json.str();
  // The text is JSON even when a page was asked for; html and arquivo only tell the caller what to
  // do with it. sorttraceRastreia returns an error line when either is set.
  resposta.html = pedido.html;
  resposta.arquivo = pedido.arquivo;
  return resposta;
}

}  // namespace cap4
