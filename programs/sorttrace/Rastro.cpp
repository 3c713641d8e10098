/*
 * Turns the reports of a running method into a list of events and replays each move on a small
 * model of the run: the id in each slot, a stack of ids in variables, and a count of places per
 * id. The model names the operands of comparisons and finds the event after which an item is
 * nowhere. Items must be registered before observa, which sizes the counts from them, and observa
 * must precede the reports. A comparison needs its question first, a key change gets its origin
 * right after it, and encerra reads the array last, while array and items still live.
 */
#include "programs/sorttrace/Rastro.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <iterator>
#include <utility>

#include "programs/sorttrace/ItemRastreado.h"

namespace cap4 {

// These strings are the "type" values of the JSON that escreveEvento writes, so changing one
// changes the trace format for its readers.
const char* nomeDoTipo(Evento::Tipo tipo) {
  using Tipo = Evento::Tipo;
  // With no default here, a compiler that checks switches over enums can point out a kind added
  // without a name.
  switch (tipo) {
    case Tipo::comparacao:
      return "cmp";
    case Tipo::troca:
      return "swap";
    case Tipo::toma:
      return "take";
    case Tipo::segura:
      return "hold";
    case Tipo::poe:
      return "put";
    case Tipo::poeCopia:
      return "put-copy";
    case Tipo::solta:
      return "drop";
    case Tipo::escreve:
      return "move";
    case Tipo::copia:
      return "copy";
    case Tipo::descarta:
      return "free";
    case Tipo::recebe:
      return "in";
    case Tipo::entrega:
      return "out";
    case Tipo::chave:
      return "key";
    case Tipo::operacao:
      return "op";
    case Tipo::entrada:
      return "enter";
    case Tipo::saida:
      return "leave";
    case Tipo::particao:
      return "partition";
    case Tipo::particionou:
      return "partitioned";
    case Tipo::pivo:
      return "pivot";
    case Tipo::construcao:
      return "build";
    case Tipo::heap:
      return "heap";
    case Tipo::candidatos:
      return "candidates";
  }
  return "";
}

// The vector of keys starts with an unused entry for id 0, so the first key makes its size 2 and
// gets id 1. Pushing on both vectors keeps an item registered after observa countable too.
int Rastro::registra(int chave) {
  chaves.push_back(chave);
  lugares.push_back(0);
  return static_cast<int>(chaves.size()) - 1;
}

// Drops whatever the model held and rebuilds it from the array. Slot 0 is watched like the others;
// a null pointer there or elsewhere reads as id 0, which stands for no item and is not counted.
void Rastro::observa(Item<int>* const* v, int ultimoSlot) {
  vetor = v;
  ultimo = ultimoSlot;
  lugares.assign(chaves.size(), 0);
  maos.clear();
  slots.assign(static_cast<std::size_t>(ultimo) + 1, 0);
  for (int s = 0; s <= ultimo; ++s) {
    slots[s] = idNoSlot(s);
    if (slots[s] != 0) ++lugares[slots[s]];
  }
  iniciais = slots;
}

int Rastro::idNoSlot(int slot) const {
  const Item<int>* item = vetor[slot];
  // The cast is unchecked, so each non-null pointer in the watched array must be an ItemRastreado.
  return item == nullptr ? 0 : static_cast<const ItemRastreado*>(item)->obtemId();
}

int Rastro::slotDoOperando(Item<int>* const* p) const {
  // Pointers into different objects compare only through std::less.
  const std::less<> menor;
  // What is tested is the address of the pointer, not the item it points to: a local variable
  // holding the same item as slot 3 still gives -1.
  if (menor(p, vetor) || menor(vetor + ultimo, p)) return -1;
  return slotDe(p);
}

void Rastro::poeOrigem(Evento& e, cap4_ordenacaointerna::Origem onde) {
  // The file as the library's tree names it, whatever folder the tree was built from.
  std::string nome = onde.arquivo;
  const std::string raiz = "ordenacaointerna/";
  // The last match wins, so a checkout folder of the same name is cut off as well:
  // "/w/ordenacaointerna/ordenacaointerna/heap/X.h" becomes "ordenacaointerna/heap/X.h". A match
  // inside a longer folder name, such as "my_ordenacaointerna/", is skipped by searching further
  // left. The test p > 0 keeps p - 1 from wrapping around. With no match the name stays whole.
  std::size_t p = nome.rfind(raiz);
  while (p != std::string::npos && p > 0 && nome[p - 1] != '/')
    p = nome.rfind(raiz, p - 1);
  if (p != std::string::npos) nome.erase(0, p);
  const auto achado = indiceDoArquivo.find(nome);
  if (achado != indiceDoArquivo.end()) {
    e.arquivo = achado->second;
  } else {
    // The index is taken before the name is pushed, so it is the position the name is about to get
    // in nomesDosArquivos.
    e.arquivo = static_cast<int>(nomesDosArquivos.size());
    indiceDoArquivo.emplace(nome, e.arquivo);
    nomesDosArquivos.push_back(nome);
  }
  e.linha = onde.linha;
}

void Rastro::ganha(int id) {
  if (id != 0) ++lugares[id];
}

void Rastro::perde(int id, Evento& e) {
  if (id == 0) return;
  assert(lugares[id] > 0);
  if (--lugares[id] == 0) e.perdido = id;
}

void Rastro::escreveSlot(int s, int id, Evento& e) {
  const int antigo = slots[s];
  slots[s] = id;
  // Gain before loss matters when a slot is rewritten with the item it already holds: a count of 1
  // goes to 2 and back to 1. The other order would reach 0 and mark the item as lost.
  ganha(id);
  perde(antigo, e);
}

int Rastro::maoDeCima() const {
  assert(!maos.empty() && "a variable is let go of only after it was taken");
  return maos.back();
}

int Rastro::conta(Evento::Tipo tipo) const {
  return static_cast<int>(std::count_if(lista.begin(), lista.end(),
                                        [tipo](const Evento& e) { return e.tipo == tipo; }));
}

int Rastro::movimentos() const {
  using Tipo = Evento::Tipo;
  // Left out are exchanges, counted apart, and solta, descarta and entrega, which write neither a
  // slot nor a variable.
  static constexpr Tipo tipos[] = {Tipo::toma,    Tipo::segura, Tipo::poe,   Tipo::poeCopia,
                                   Tipo::escreve, Tipo::copia,  Tipo::recebe};
  return static_cast<int>(std::count_if(lista.begin(), lista.end(), [](const Evento& e) {
    return std::find(std::begin(tipos), std::end(tipos), e.tipo) != std::end(tipos);
  }));
}

void Rastro::marcaOperacao(const std::string& nome, std::vector<int> argumentos) {
  Evento e;
  e.tipo = Evento::Tipo::operacao;
  e.nome = nome;
  e.argumentos = std::move(argumentos);
  lista.push_back(std::move(e));
}

void Rastro::encerra() {
  // Read from the real array and not copied from slots, so that the end state is independent of
  // the replayed model.
  finais.assign(static_cast<std::size_t>(ultimo) + 1, 0);
  for (int s = 0; s <= ultimo; ++s)
    finais[s] = idNoSlot(s);
}

void Rastro::notaPergunta(int slotA, int slotB, cap4_ordenacaointerna::Origem onde) {
  // A throwaway event, used only to have poeOrigem turn the origin into a file index. A question
  // adds nothing to the list; its comparison does.
  Evento origem;
  poeOrigem(origem, onde);
  pendente = {slotA, slotB, origem.arquivo, origem.linha};
  temPergunta = true;
}

void Rastro::notaComparacao(const ItemRastreado& receptor, const ItemRastreado& argumento,
                            int sinal) {
  assert(ultimo >= 0 && "observa comes before the first comparison");
  assert(temPergunta && "every comparison is a question the method told first");
  Evento e;
  e.tipo = Evento::Tipo::comparacao;
  e.x = receptor.obtemId();
  e.y = argumento.obtemId();
  e.a = pendente.a;
  e.b = pendente.b;
  e.arquivo = pendente.arquivo;
  e.linha = pendente.linha;
  e.valor = sinal;
  temPergunta = false;
  lista.push_back(std::move(e));
}

void Rastro::notaChave(const ItemRastreado& item, int chave) {
  Evento e;
  e.tipo = Evento::Tipo::chave;
  e.x = item.obtemId();
  e.valor = chave;
  lista.push_back(std::move(e));
}

void Rastro::notaOrigemDaChave(int slot, cap4_ordenacaointerna::Origem onde) {
  assert(!lista.empty() && lista.back().tipo == Evento::Tipo::chave &&
         lista.back().x == slots[slot] && "told right after the key change, of its item");
  // Where NDEBUG removes the assert, slot would otherwise be an unused parameter.
  static_cast<void>(slot);
  poeOrigem(lista.back(), onde);
}

void Rastro::notaEstrutura(Evento evento, cap4_ordenacaointerna::Origem onde) {
  poeOrigem(evento, onde);
  lista.push_back(std::move(evento));
}

void Rastro::notaMovimento(Evento::Tipo tipo, int a, int b, cap4_ordenacaointerna::Origem onde) {
  using Tipo = Evento::Tipo;
  Evento e;
  e.tipo = tipo;
  e.a = a;
  e.b = b;
  poeOrigem(e, onde);
  switch (tipo) {
    case Tipo::troca:
      // Both items keep their number of places, so no counts change. x and y are the ids after the
      // exchange: x now stands in slot a.
      std::swap(slots[a], slots[b]);
      e.x = slots[a];
      e.y = slots[b];
      break;
    case Tipo::toma:
      e.x = slots[a];
      maos.push_back(e.x);
      slots[a] = 0;  // the place moves from the slot to the variable
      break;
    case Tipo::segura:
      e.x = slots[a];
      maos.push_back(e.x);
      ganha(e.x);
      break;
    case Tipo::poe:
      e.x = maoDeCima();
      maos.pop_back();
      // Counted down directly and not through perde, because the item is only in transit: its
      // count may go from 1 to 0 here and back to 1 in escreveSlot. Calling perde would report it
      // as lost.
      lugares[e.x] -= e.x != 0 ? 1 : 0;  // the variable's place moves to the slot
      escreveSlot(a, e.x, e);
      break;
    case Tipo::poeCopia:
      e.x = maoDeCima();
      escreveSlot(a, e.x, e);
      break;
    case Tipo::solta:
      e.x = maoDeCima();
      maos.pop_back();
      perde(e.x, e);
      break;
    case Tipo::escreve:
      e.x = slots[b];
      // Slot b is emptied before slot a is written, so that with a equal to b the item still ends
      // up in the slot with its count unchanged.
      slots[b] = 0;
      lugares[e.x] -= e.x != 0 ? 1 : 0;
      escreveSlot(a, e.x, e);
      break;
    case Tipo::copia:
      e.x = slots[b];
      // Slot b keeps its item, so the one overwritten in slot a may vanish: copying item 1 over
      // the only place of item 2 sets perdido to 2.
      escreveSlot(a, e.x, e);
      break;
    case Tipo::descarta:
      e.x = slots[a];
      escreveSlot(a, 0, e);
      break;
    case Tipo::recebe:
      // The one item the recorder reads: it comes from outside the watched slots.
      e.x = idNoSlot(a);
      escreveSlot(a, e.x, e);
      break;
    case Tipo::entrega:
      e.x = maoDeCima();
      maos.pop_back();
      lugares[e.x] -= e.x != 0 ? 1 : 0;  // handed out, not lost
      break;
    default:
      assert(false && "not a move");
  }
  lista.push_back(std::move(e));
}

}  // namespace cap4
