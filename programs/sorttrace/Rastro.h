/// @file
/// Rastro: the recorder of a step-by-step trace of a method running on an array of ItemRastreado.
///
/// Design: the recorder notes what it is told, as it is told, and reads nothing to guess it. The
/// method tells an ObservadorDoRastro every move as it makes it (an exchange, an element taken
/// into a variable or copied into one, put back or copied out of it, a slot written from another,
/// a slot let go of, an element that comes in or is handed out), every question before it asks it
/// (its two operands, by reference, so that a slot of the array is told from a variable of the
/// code), and the structure of its run (routines, partitions, pivots, the heap's bounds, the
/// candidates), each with where in the library's source it was told. ItemRastreado reports each
/// call of `compara` with its sign and each key change. Each report becomes one event, in the
/// order the reports come.
///
/// The recorder keeps its own picture of the run, the item in each watched slot and the items the
/// code holds in variables (taken and let go of in nested order, so a stack), and brings it up to
/// date with each move it is told. That is how a comparison names the slots its items were read
/// from (-1 for a variable), and how an event that leaves an item in no slot and no variable is
/// marked as the one that lost it (only insercaoParcial, which copies, ever does). The watched
/// array is read twice only: when watching begins, for the slots at the start, and at the end, for
/// the slots the method left, which replaying the events must give.
///
/// Ownership: the recorder owns its events only; the watched array and the items stay with the
/// caller and must outlive the recording. Costs: O(1) an event, but O(log F) to name its source
/// file among F; a count of events of one kind, O(events).
#ifndef ORDENACAOINTERNA_PROGRAMS_SORTTRACE_RASTRO_H
#define ORDENACAOINTERNA_PROGRAMS_SORTTRACE_RASTRO_H

#include <map>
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
    troca,        ///< slots a and b exchanged
    toma,         ///< item x moved from slot a into a variable; slot a a hole
    segura,       ///< a variable took a copy of item x from slot a, which keeps it
    poe,          ///< item x moved from the variable taken last into slot a; the variable done
    poeCopia,     ///< slot a written with a copy of item x of the variable taken last
    solta,        ///< the variable taken last, a copy of item x, done
    escreve,      ///< slot a written with item x moved from slot b; slot b a hole
    copia,        ///< slot a written with a copy of item x from slot b, which keeps it
    descarta,     ///< slot a let go of item x: what it holds will be written over
    recebe,       ///< slot a written with item x from outside the array
    entrega,      ///< item x, of the variable taken last, handed to the caller
    chave,        ///< item x's key changed to valor
    operacao,     ///< a method, or one call on a heap, starts
    entrada,      ///< a routine of the method starts on slots a..b
    saida,        ///< the routine entered last ends
    particao,     ///< a partition of slots a..b around the item in slot x begins
    particionou,  ///< the partition begun last ended: its scans met at i = a, j = b
    pivo,         ///< a selection's pivot now stands in slot a
    construcao,   ///< a heap is about to be built over slots a..b
    heap,         ///< the heap is slots a..b from now on
    candidatos,   ///< tevosortParcial's candidates are slots a..b from now on
  };
  Tipo tipo = Tipo::comparacao;
  /// comparacao: the receiver's slot, -1 for a variable; troca: one slot; the moves: the slot
  /// written, taken from or let go of; pivo: the slot; the ranges: their first slot;
  /// particionou: i, the first slot of the right part
  int a = 0;
  /// comparacao: the argument's slot, -1 for a variable; troca: the other slot; escreve and
  /// copia: the slot read; the ranges: their last slot (a - 1 for an empty one); particionou: j,
  /// the last slot of the left part
  int b = 0;
  /// comparacao: the receiver's id; the moves and chave: the item; particao: the pivot's slot
  int x = 0;
  int y = 0;         ///< comparacao: the argument's id
  int valor = 0;     ///< comparacao: the sign, -1, 0 or 1; chave: the new key
  int perdido = 0;   ///< the item this event left in no slot and no variable; 0: none
  int arquivo = -1;  ///< where it was told: the index of its file in Rastro::arquivos(); -1: not
  int linha = 0;     ///< and the line, from 1
  std::string nome;  ///< operacao: its name; entrada and saida: the routine's
  std::vector<int> argumentos;  ///< operacao: its arguments, if any
};

/// The name each kind of event has in the trace's JSON: "cmp", "swap", ...
const char* nomeDoTipo(Evento::Tipo tipo);

/// Records what a method tells, over watched slots 0..ultimo.
class Rastro {
 public:
  Rastro() = default;
  Rastro(const Rastro&) = delete;
  Rastro& operator=(const Rastro&) = delete;

  /// Gives a new item its id (1, 2, ...) and notes its key; ItemRastreado calls it.
  int registra(int chave);
  /// Starts watching v[0..ultimo]; its present contents become the initial slots.
  void observa(Item<int>* const* v, int ultimo);
  /// Marks the start of an operation (a method, or one call on a heap).
  void marcaOperacao(const std::string& nome, std::vector<int> argumentos = {});
  /// Ends the recording: reads the slots the method left.
  void encerra();

  /// The reports of ItemRastreado: a comparison with its sign, a key change.
  void notaComparacao(const ItemRastreado& receptor, const ItemRastreado& argumento, int sinal);
  void notaChave(const ItemRastreado& item, int chave);
  /// The reports of ObservadorDoRastro: the slots of the question about to be asked (-1 for a
  /// variable), a move, a structural event; each with its origin.
  void notaPergunta(int slotA, int slotB, cap4_ordenacaointerna::Origem onde);
  void notaMovimento(Evento::Tipo tipo, int a, int b, cap4_ordenacaointerna::Origem onde);
  void notaEstrutura(Evento evento, cap4_ordenacaointerna::Origem onde);
  /// Gives the key change just noted for the item of slot `slot` its origin.
  void notaOrigemDaChave(int slot, cap4_ordenacaointerna::Origem onde);

  /// The slot of a position in the watched array.
  int slotDe(Item<int>* const* p) const { return static_cast<int>(p - vetor); }
  /// The slot an operand of a question stands in, or -1 when it is none of the watched slots (a
  /// variable of the code).
  int slotDoOperando(Item<int>* const* p) const;

  /// The key of each id at registration; index 0 is unused.
  const std::vector<int>& chavesIniciais() const { return chaves; }
  /// The ids of slots 0..ultimo when watching began and when it ended (0: empty).
  const std::vector<int>& slotsIniciais() const { return iniciais; }
  const std::vector<int>& slotsFinais() const { return finais; }
  const std::vector<Evento>& eventos() const { return lista; }
  /// The source files the events were told from, as the library's tree names them
  /// ("ordenacaointerna/comum/Peneira.h"), in the order they first came.
  const std::vector<std::string>& arquivos() const { return nomesDosArquivos; }
  /// The numbers of events of each kind, counted over eventos().
  int conta(Evento::Tipo tipo) const;
  int comparacoes() const { return conta(Evento::Tipo::comparacao); }
  /// The moves but the exchanges: every event that writes a slot or a variable.
  int movimentos() const;
  int mudancasDeChave() const { return conta(Evento::Tipo::chave); }

 private:
  struct Pergunta {
    int a = -1;
    int b = -1;
    int arquivo = -1;
    int linha = 0;
  };

  int idNoSlot(int slot) const;
  void poeOrigem(Evento& e, cap4_ordenacaointerna::Origem onde);
  /// Slot s now holds id (0: a hole); what it held loses a place.
  void escreveSlot(int s, int id, Evento& e);
  /// id has one place more, or one fewer; with none left, e is the event that lost it.
  void ganha(int id);
  void perde(int id, Evento& e);
  int maoDeCima() const;

  std::vector<int> chaves{0};         ///< chaves[id], ids 1..chaves.size() - 1
  Item<int>* const* vetor = nullptr;  ///< the watched slots 0..ultimo
  int ultimo = -1;                    ///< slots 0..ultimo are watched once ultimo >= 0
  std::vector<int> slots;             ///< the id each slot holds now (0: empty or a hole)
  std::vector<int> maos;     ///< the ids the variables hold, the one taken last at the back
  std::vector<int> lugares;  ///< lugares[id]: the slots and variables holding id
  std::vector<int> iniciais;
  std::vector<int> finais;
  std::vector<Evento> lista;
  std::vector<std::string> nomesDosArquivos;
  std::map<std::string, int> indiceDoArquivo;  ///< by the compiler's name of the file
  Pergunta pendente;                           ///< the question told last, not yet asked
  bool temPergunta = false;
};

/// The observer that tells a Rastro what a method does over the array it watches (the item path's
/// positions are pointers into it, slot s being v + s).
class ObservadorDoRastro : public cap4_ordenacaointerna::ObservadorVazio {
 public:
  using Posicao = Item<int>**;
  using Origem = cap4_ordenacaointerna::Origem;
  using Rotina = cap4_ordenacaointerna::Rotina;

  /// Notes into `rastro`, which must outlive the observer.
  explicit ObservadorDoRastro(Rastro& rastro) : rastro(&rastro) {}

  void entra(Rotina r, Posicao primeiro, Posicao ultimo, Origem onde = Origem()) {
    nota(Evento::Tipo::entrada, slot(primeiro), slot(ultimo) - 1, onde, 0,
         cap4_ordenacaointerna::nomeDaRotina(r));
  }
  void sai(Rotina r, Origem onde = Origem()) {
    nota(Evento::Tipo::saida, 0, 0, onde, 0, cap4_ordenacaointerna::nomeDaRotina(r));
  }
  void particiona(Posicao primeiro, Posicao ultimo, Posicao pivo, Origem onde = Origem()) {
    nota(Evento::Tipo::particao, slot(primeiro), slot(ultimo) - 1, onde, slot(pivo));
  }
  void particionou(Posicao fimEsquerda, Posicao inicioDireita, Origem onde = Origem()) {
    nota(Evento::Tipo::particionou, slot(inicioDireita), slot(fimEsquerda) - 1, onde);
  }
  void pivo(Posicao onde, Origem origem = Origem()) {
    nota(Evento::Tipo::pivo, slot(onde), 0, origem);
  }
  void constroi(Posicao primeiro, Posicao fim, Origem onde = Origem()) {
    nota(Evento::Tipo::construcao, slot(primeiro), slot(fim) - 1, onde);
  }
  void heap(Posicao primeiro, Posicao fim, Origem onde = Origem()) {
    nota(Evento::Tipo::heap, slot(primeiro), slot(fim) - 1, onde);
  }
  void candidatos(Posicao primeiro, Posicao fim, Origem onde = Origem()) {
    nota(Evento::Tipo::candidatos, slot(primeiro), slot(fim) - 1, onde);
  }

  void pergunta(Item<int>* const& a, Item<int>* const& b, Origem onde = Origem()) {
    rastro->notaPergunta(rastro->slotDoOperando(&a), rastro->slotDoOperando(&b), onde);
  }

  void troca(Posicao a, Posicao b, Origem onde = Origem()) {
    rastro->notaMovimento(Evento::Tipo::troca, slot(a), slot(b), onde);
  }
  void toma(Posicao de, Origem onde = Origem()) {
    rastro->notaMovimento(Evento::Tipo::toma, slot(de), 0, onde);
  }
  void segura(Posicao de, Origem onde = Origem()) {
    rastro->notaMovimento(Evento::Tipo::segura, slot(de), 0, onde);
  }
  void poe(Posicao em, Origem onde = Origem()) {
    rastro->notaMovimento(Evento::Tipo::poe, slot(em), 0, onde);
  }
  void poeCopia(Posicao em, Origem onde = Origem()) {
    rastro->notaMovimento(Evento::Tipo::poeCopia, slot(em), 0, onde);
  }
  void solta(Origem onde = Origem()) { rastro->notaMovimento(Evento::Tipo::solta, 0, 0, onde); }
  void escreve(Posicao para, Posicao de, Origem onde = Origem()) {
    rastro->notaMovimento(Evento::Tipo::escreve, slot(para), slot(de), onde);
  }
  void copia(Posicao para, Posicao de, Origem onde = Origem()) {
    rastro->notaMovimento(Evento::Tipo::copia, slot(para), slot(de), onde);
  }
  void descarta(Posicao onde, Origem origem = Origem()) {
    rastro->notaMovimento(Evento::Tipo::descarta, slot(onde), 0, origem);
  }
  void recebe(Posicao em, Origem onde = Origem()) {
    rastro->notaMovimento(Evento::Tipo::recebe, slot(em), 0, onde);
  }
  void entrega(Origem onde = Origem()) { rastro->notaMovimento(Evento::Tipo::entrega, 0, 0, onde); }
  void mudouChave(Posicao onde, Origem origem = Origem()) {
    rastro->notaOrigemDaChave(slot(onde), origem);
  }

 private:
  int slot(Item<int>* const* p) const { return rastro->slotDe(p); }
  void nota(Evento::Tipo tipo, int a, int b, Origem onde, int x = 0, const char* nome = "") {
    Evento e;
    e.tipo = tipo;
    e.a = a;
    e.b = b;
    e.x = x;
    e.nome = nome;
    rastro->notaEstrutura(std::move(e), onde);
  }

  Rastro* rastro;  ///< never null
};

}  // namespace cap4

#endif
