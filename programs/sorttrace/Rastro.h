/// @file
/// Rastro: the recorder of a step-by-step trace of a method running on an array of ItemRastreado.
///
/// Design: the methods move raw pointers, so the recorder cannot see a move as it happens. It
/// keeps a copy of the slots it watches, as item ids, and at each event (a comparison, a key
/// change, an operation mark, the end) it reads the slots again and notes each one that changed
/// since the last event as an `atribuicao` of its own, in slot order. A step of the trace is
/// therefore the moves since the last comparison, then the comparison; a slot written twice
/// between two comparisons shows only its last item.
///
/// A comparison names each item by the lowest slot 1..ultimo that holds it, or -1 when none
/// does (the insertion scans, the sifts and the heap's new item hold it in a variable while its
/// slot is taken); an item compared with itself through slot 0 is the insertion sentinel, and the
/// argument's slot is then 0. `aparte` names the side the method keeps in hand, seen from outside
/// as follows, the receiver first: the one in no slot; the receiver when it is also the sentinel
/// in slot 0; the receiver of two comparisons in a row within one operation (the insertion's
/// item, the partition's pivot, the sift's item); the argument of two in a row that stands before
/// the receiver (the least so far, the pivot of a forward scan; two children of one heap node
/// never match, the left one being first). The first comparison of such a run is marked when the
/// second comes.
///
/// The structure of a run (the routines entered and left, each partition's range, pivot and
/// result, the selections' pivots, the heap's bounds, tevosortParcial's candidates) is not
/// guessed: the method tells it to an ObservadorDoRastro, and each structural event is noted as
/// it comes, after the moves made before it.
///
/// Ownership: the recorder owns its events only; the watched array and the items stay with the
/// caller and must outlive the recording. Costs: O(ultimo) an event, to read the slots; a count
/// of events of one kind, O(events).
#ifndef ORDENACAOINTERNA_PROGRAMS_SORTTRACE_RASTRO_H
#define ORDENACAOINTERNA_PROGRAMS_SORTTRACE_RASTRO_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/items/Item.h"

namespace cap4 {

class ItemRastreado;

/// One event of a trace; which fields count depends on `tipo`.
struct Evento {
  enum class Tipo {
    comparacao,   ///< a call of `compara`
    atribuicao,   ///< a slot now holds another item
    chave,        ///< an item's key changed
    operacao,     ///< a method, or one call on a heap, starts
    entrada,      ///< a routine of the method starts on a range
    saida,        ///< the routine entered last ends
    particao,     ///< a partition of a range begins
    particionou,  ///< the partition begun last ended
    pivo,         ///< a selection's pivot now stands in a slot
    heap,         ///< the heap's range from now on
    candidatos,   ///< tevosortParcial's candidates from now on
  };
  Tipo tipo = Tipo::comparacao;
  /// comparacao: the receiver's slot; atribuicao and pivo: the slot; entrada, particao, heap and
  /// candidatos: the range's first slot; particionou: i, the first slot of the right part
  int a = 0;
  /// comparacao: the argument's slot; entrada, particao, heap and candidatos: the range's last
  /// slot (a - 1 for an empty one); particionou: j, the last slot of the left part
  int b = 0;
  /// comparacao: the receiver's id; atribuicao: the new item (0: empty); chave: the item;
  /// particao: the pivot's slot
  int x = 0;
  int y = 0;         ///< comparacao: the argument's id
  int valor = 0;     ///< comparacao: the sign, -1, 0 or 1; chave: the new key
  int aparte = 0;    ///< comparacao: 0 both in place, 1 the receiver kept in hand, 2 the argument
  std::string nome;  ///< operacao: its name; entrada and saida: the routine's
  std::vector<int> argumentos;  ///< operacao: its arguments, if any
};

/// Records the comparisons, moves and key changes that a method makes over watched slots.
class Rastro {
 public:
  /// Reads the item of a slot 0..ultimo (null for an empty slot).
  using Leitor = std::function<const Item<int>*(int slot)>;

  Rastro() = default;
  Rastro(const Rastro&) = delete;
  Rastro& operator=(const Rastro&) = delete;

  /// Gives a new item its id (1, 2, ...) and notes its key; ItemRastreado calls it.
  int registra(int chave);
  /// Starts watching v[0..ultimo]; its present contents become the initial slots.
  void observa(Item<int>* const* v, int ultimo);
  /// As above, for slots read through `leitor` (a heap that owns its array).
  void observa(Leitor leitor, int ultimo);
  /// Marks the start of an operation (a method, or one call on a heap).
  void marcaOperacao(const std::string& nome, std::vector<int> argumentos = {});
  /// Ends the recording: notes the last moves and the final slots.
  void encerra();

  /// The reports of ItemRastreado: a comparison with its sign, a key change.
  void notaComparacao(const ItemRastreado& receptor, const ItemRastreado& argumento, int sinal);
  void notaChave(const ItemRastreado& item, int chave);
  /// The report of ObservadorDoRastro: a structural event, noted after the moves before it.
  void notaEstrutura(Evento evento);

  /// The key of each id at registration; index 0 is unused.
  const std::vector<int>& chavesIniciais() const { return chaves; }
  /// The ids of slots 0..ultimo when watching began and when it ended (0: empty).
  const std::vector<int>& slotsIniciais() const { return iniciais; }
  const std::vector<int>& slotsFinais() const { return finais; }
  const std::vector<Evento>& eventos() const { return lista; }
  /// The numbers of events of each kind, counted over eventos().
  int comparacoes() const { return conta(Evento::Tipo::comparacao); }
  int atribuicoes() const { return conta(Evento::Tipo::atribuicao); }
  int mudancasDeChave() const { return conta(Evento::Tipo::chave); }

 private:
  void comeca(int ultimoSlot);
  int idNoSlot(int slot) const;
  /// Notes as events the slots that differ from `vistos`, and brings `vistos` up to date.
  void notaMudancas();
  /// The lowest slot 1..ultimo holding id, or -1.
  int slotDe(int id) const;
  int conta(Evento::Tipo tipo) const;

  std::vector<int> chaves{0};              ///< chaves[id], ids 1..chaves.size() - 1
  Item<int>* const* vetor = nullptr;       ///< the watched slots, when read directly
  Leitor leitor;                           ///< otherwise, through this
  int ultimo = -1;                         ///< slots 0..ultimo are watched once ultimo >= 0
  std::vector<int> vistos;                 ///< vistos[s]: the id in slot s at the last event
  std::vector<std::vector<int>> ondeEsta;  ///< ondeEsta[id]: the slots 1..ultimo holding id
  std::vector<int> iniciais;
  std::vector<int> finais;
  std::vector<Evento> lista;
  int receptorAnterior = 0;  ///< ids of the previous comparison of this operation; 0: none
  int argumentoAnterior = 0;
  int comparacaoAnterior = -1;  ///< its index in lista; -1: none
};

/// The observer that tells a Rastro the structure of a method's run over the watched array v
/// (the item path's positions are pointers into v, slot s being v + s).
class ObservadorDoRastro : public cap4_ordenacaointerna::ObservadorVazio {
 public:
  /// Notes into `rastro`, which must outlive the observer, slots counted from v.
  ObservadorDoRastro(Rastro& rastro, Item<int>* const* v) : rastro(&rastro), v(v) {}

  void entra(cap4_ordenacaointerna::Rotina r, Item<int>** primeiro, Item<int>** ultimo) {
    nota(Evento::Tipo::entrada, slot(primeiro), slot(ultimo) - 1, 0,
         cap4_ordenacaointerna::nomeDaRotina(r));
  }
  void sai(cap4_ordenacaointerna::Rotina r) {
    nota(Evento::Tipo::saida, 0, 0, 0, cap4_ordenacaointerna::nomeDaRotina(r));
  }
  void particiona(Item<int>** primeiro, Item<int>** ultimo, Item<int>** pivo) {
    nota(Evento::Tipo::particao, slot(primeiro), slot(ultimo) - 1, slot(pivo));
  }
  void particionou(Item<int>** fimEsquerda, Item<int>** inicioDireita) {
    nota(Evento::Tipo::particionou, slot(inicioDireita), slot(fimEsquerda) - 1);
  }
  void pivo(Item<int>** onde) { nota(Evento::Tipo::pivo, slot(onde), 0); }
  void heap(Item<int>** primeiro, Item<int>** fim) {
    nota(Evento::Tipo::heap, slot(primeiro), slot(fim) - 1);
  }
  void candidatos(Item<int>** primeiro, Item<int>** fim) {
    nota(Evento::Tipo::candidatos, slot(primeiro), slot(fim) - 1);
  }

 private:
  int slot(Item<int>* const* p) const { return static_cast<int>(p - v); }
  void nota(Evento::Tipo tipo, int a, int b, int x = 0, const char* nome = "") {
    Evento e;
    e.tipo = tipo;
    e.a = a;
    e.b = b;
    e.x = x;
    e.nome = nome;
    rastro->notaEstrutura(std::move(e));
  }

  Rastro* rastro;       ///< never null
  Item<int>* const* v;  ///< slot 0 of the watched array
};

}  // namespace cap4

#endif
