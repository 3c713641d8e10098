/*
 * Checks FPHeapMin in its two forms: built from a capacity, it owns and deletes the items it
 * holds; built over a caller's array, it works in place on slots 1..n and frees nothing. Fixed
 * cases compare the slots after an operation with lists written out, where labels such as 2a and
 * 2b tell equal keys apart, and the last two tests use seeded random input. Items made by
 * ItensRotulados belong to that fixture until entregaItens passes them on, so a test that loads
 * them into an owning heap must either call it or take the items out again.
 */
#include "ordenacaointerna/heap/FPHeapMin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"
#include "tests/support/ContaSincronias.h"
#include "tests/support/ItensRotulados.h"
#include "tests/support/SessaoHeap.h"

namespace {

using cap4::Item;
using cap4::MeuItem;
using cap4_ordenacaointerna::FPHeapMin;
using teste::ItensRotulados;

// Slots 1..quantidade as imprime writes them.
std::string impresso(const FPHeapMin& heap) {
  std::ostringstream saida;
  heap.imprime(saida);
  return saida.str();
}

std::string rotulos(const ItensRotulados& itens, const FPHeapMin& heap) {
  std::vector<Item<int>*> slots{nullptr};
  for (int s = 1; s <= heap.obtemQuantidade(); ++s)
    slots.push_back(heap.obtemItem(s));
  return itens.descreve(slots.data(), 1, heap.obtemQuantidade());
}

// Expects `chamada` to throw std::logic_error with exactly `mensagem`.
template <typename Chamada>
void esperaErro(Chamada chamada, const std::string& mensagem) {
  try {
    chamada();
    ADD_FAILURE() << "no exception, expected " << mensagem;
  } catch (const std::logic_error& erro) {
    // what() returns a char pointer; with a std::string on the other side the texts are compared,
    // not the addresses.
    EXPECT_EQ(erro.what(), mensagem);
  }
}

TEST(FPHeapMin, BulkLoadBuildDecreaseInsertAndRemove) {
  ItensRotulados itens;
  std::vector<Item<int>*> v = itens.cria("20 3 15 8 11 7 1 19 4 12");
  FPHeapMin heap(20);
  heap.copia(v.data(), 10);
  itens.entregaItens(v.data(), 1, 10);
  EXPECT_EQ(impresso(heap), "20 3 15 8 11 7 1 19 4 12 \n");

  heap.constroi();
  EXPECT_TRUE(heap.verificaOrdem());
  EXPECT_EQ(rotulos(itens, heap), "1 3 7 4 11 20 15 19 8 12");

  // Slot 6 held 20; with key 5 it passes its parent 7 in slot 3 and stops under the root's 1.
  heap.diminuiChave(6, 5);
  EXPECT_EQ(impresso(heap), "1 3 5 4 11 7 15 19 8 12 \n");

  // The new 6 enters slot 11, passes the 11 in slot 5 and stops below the 3 in slot 2.
  heap.insere(new MeuItem(6));
  EXPECT_EQ(impresso(heap), "1 3 5 4 6 7 15 19 8 12 11 \n");
  EXPECT_EQ(heap.obtemItem(5)->recuperaChave(), 6);

  Item<int>* minimo = heap.min();
  EXPECT_EQ(itens.descreve(minimo), "1");
  std::unique_ptr<Item<int>> retirado(heap.retiraMin());
  EXPECT_EQ(retirado.get(), minimo);
  EXPECT_EQ(impresso(heap), "3 4 5 8 6 7 15 19 11 12 \n");
  EXPECT_EQ(heap.obtemItem(11), nullptr);
}

TEST(FPHeapMin, OneAtATime) {
  FPHeapMin heap(4);
  const char* depois[] = {"5 \n", "3 5 \n", "3 5 8 \n", "1 3 8 5 \n"};
  const int chaves[] = {5, 3, 8, 1};
  for (int i = 0; i < 4; ++i) {
    heap.insere(new MeuItem(chaves[i]));
    EXPECT_EQ(impresso(heap), depois[i]);
  }
  const int retirados[] = {1, 3, 5, 8};
  const char* restos[] = {"3 5 8 \n", "5 8 \n", "8 \n", "\n"};
  for (int i = 0; i < 4; ++i) {
    std::unique_ptr<Item<int>> m(heap.retiraMin());
    EXPECT_EQ(m->recuperaChave(), retirados[i]);
    EXPECT_EQ(impresso(heap), restos[i]);
  }
  EXPECT_EQ(heap.obtemItem(1), nullptr);
}

TEST(FPHeapMin, TiesGoLeftOnTheWayDownAndUpOnTheWayUp) {
  ItensRotulados itens;

  // 5a sinks one level; between the equal children 2a and 2b the left one rises.
  std::vector<Item<int>*> v = itens.cria("5a 2a 2b");
  FPHeapMin construido(v.data(), 3);
  construido.constroi();
  EXPECT_EQ(itens.descreve(v.data(), 1, 3), "2a 5a 2b");

  v = itens.cria("2a 5a 2b");
  FPHeapMin subida(v.data(), 3);
  // The new key 2 equals the parent's, and the item still rises over it.
  subida.diminuiChave(3, 2);
  EXPECT_EQ(itens.descreve(v.data(), 1, 3), "2b 5a 2a");

  v = itens.cria("7a 7b 7c");
  FPHeapMin iguais(v.data(), 3);
  Item<int>* m = iguais.retiraMin();
  EXPECT_EQ(itens.descreve(m), "7a");
  // 7c, from the last slot, replaces the removed root and stays there: on the way down an equal
  // child does not rise.
  EXPECT_EQ(itens.descreve(v.data(), 1, 2), "7c 7b");

  v = itens.cria("1a 3 2 1b");
  FPHeapMin heap(4);
  heap.copia(v.data(), 3);
  heap.insere(v[4]);
  itens.entregaItens(v.data(), 1, 4);
  EXPECT_EQ(rotulos(itens, heap), "1b 1a 2 3");
  EXPECT_EQ(itens.descreve(heap.min()), "1b");
}

TEST(FPHeapMin, RefusedCallsLeaveTheHeapAsItWas) {
  FPHeapMin heap(2);
  heap.insere(new MeuItem(3));
  heap.insere(new MeuItem(1));
  EXPECT_EQ(impresso(heap), "1 3 \n");

  // A refused item stays the caller's: the unique_ptr deletes it, which would be a second deletion
  // if the heap had kept it.
  std::unique_ptr<Item<int>> recusado(new MeuItem(0));
  esperaErro([&] { heap.insere(recusado.get()); }, "Erro: heap cheio");
  EXPECT_EQ(recusado->recuperaChave(), 0);
  EXPECT_EQ(heap.obtemQuantidade(), 2);
  EXPECT_EQ(impresso(heap), "1 3 \n");

  std::unique_ptr<Item<int>> primeiro(heap.retiraMin());
  std::unique_ptr<Item<int>> segundo(heap.retiraMin());
  EXPECT_EQ(primeiro->recuperaChave(), 1);
  EXPECT_EQ(segundo->recuperaChave(), 3);
  EXPECT_EQ(heap.obtemQuantidade(), 0);
  EXPECT_EQ(heap.obtemItem(1), nullptr);
  esperaErro([&] { heap.retiraMin(); }, "Erro: heap vazio");
  EXPECT_EQ(heap.obtemQuantidade(), 0);
}

TEST(FPHeapMin, BulkLoadPastCapacityIsRefusedWhole) {
  ItensRotulados itens;
  std::vector<Item<int>*> v = itens.cria("4 2 9");
  FPHeapMin heap(4);
  heap.copia(v.data(), 2);
  // 2 items held and 3 more make 5, over the capacity of 4; none is to be taken, not even the two
  // that would fit.
  esperaErro([&] { heap.copia(v.data(), 3); }, "Erro: heap cheio");
  EXPECT_EQ(rotulos(itens, heap), "4 2");
  EXPECT_EQ(heap.obtemItem(3), nullptr);
  FPHeapMin visao(v.data(), 3);
  esperaErro([&] { visao.copia(v.data(), 1); }, "Erro: heap cheio");

  // The heap gives the items back before the fixture deletes them.
  heap.constroi();
  // A braced list is evaluated from left to right, so the smaller key comes out first.
  Item<int>* devolvidos[3] = {nullptr, heap.retiraMin(), heap.retiraMin()};
  EXPECT_EQ(itens.descreve(devolvidos, 1, 2), "2 4");
}

// The line imprime ends is out before the caller goes on, empty heap included.
TEST(FPHeapMin, ImprimeFlushesAtTheEndOfItsLine) {
  FPHeapMin heap(3);
  teste::SaidaContada contada;
  heap.imprime(contada.saida);
  EXPECT_EQ(contada.buffer.str(), "\n");
  EXPECT_EQ(contada.buffer.sincronias, 1);
  heap.insere(new MeuItem(4));
  heap.insere(new MeuItem(2));
  heap.imprime(contada.saida);
  EXPECT_EQ(contada.buffer.str(), "\n2 4 \n");
  EXPECT_EQ(contada.buffer.sincronias, 2);

  // Without a stream, the same line on standard output.
  std::streambuf* const antes = std::cout.rdbuf(&contada.buffer);
  heap.imprime();
  // Put back before contada is destroyed, as std::cout would otherwise be left with a dead buffer.
  std::cout.rdbuf(antes);
  EXPECT_EQ(contada.buffer.str(), "\n2 4 \n2 4 \n");
  EXPECT_EQ(contada.buffer.sincronias, 3);
}

TEST(FPHeapMin, SmallAndEmptyHeaps) {
  FPHeapMin vazio(3);
  vazio.constroi();
  EXPECT_EQ(impresso(vazio), "\n");
  EXPECT_EQ(vazio.obtemItem(1), nullptr);

  ItensRotulados itens;
  std::vector<Item<int>*> v = itens.cria("8");
  FPHeapMin um(v.data(), 1);
  um.constroi();
  EXPECT_EQ(itens.descreve(v.data(), 1, 1), "8");
}

TEST(FPHeapMin, AViewTouchesOnlyTheSlotsItIsGiven) {
  ItensRotulados itens;
  std::vector<Item<int>*> v = itens.cria("9 4 7 1 8 3 6");
  const int n = 7;
  // Guards in slot 0 and past slot n.
  v[0] = itens.cria("0g")[1];
  v.push_back(itens.cria("99g")[1]);
  // Made after push_back, which may move the vector's storage and would leave an earlier view
  // pointing at the old one.
  FPHeapMin heap(v.data(), n);
  heap.constroi();
  EXPECT_TRUE(heap.verificaOrdem());
  EXPECT_EQ(itens.descreve(v.data(), 1, n), "1 4 3 9 8 7 6");

  // Slot n leaves the heap range, as a heapsort moves it out; nothing past slot d may move.
  std::swap(v[1], v[n]);
  // 6 is now at the root and swaps with the 3 of slot 3, where its only child in range is 7, so it
  // stops. Slot 7 holds 1, which would rise if the range were read one slot too far.
  heap.refaz(1, n - 1);
  EXPECT_EQ(itens.descreve(v.data(), 0, n + 1), "0g 3 4 6 9 8 7 1 99g");

  std::unique_ptr<Item<int>> estranho(new MeuItem(5));
  esperaErro([&] { heap.insere(estranho.get()); }, "Erro: heap cheio");
}

// verificaOrdem must see a parent above its child wherever it is, the last pair included, and
// accept equal keys; a view does not build, so it holds these arrays as given.
TEST(FPHeapMin, VerificaOrdemFindsEveryParentAboveItsChild) {
  struct Caso {
    const char* chaves;
    bool emOrdem;
  };
  // The false cases place the wrong pair at the root, at the last slot, in the middle and under a
  // left child: in `1 3 2 2 4`, slot 4 holds 2 below the 3 of slot 2.
  for (const Caso& caso :
       {Caso{"1 2 3 4 5 6 7", true}, Caso{"2 2 2 2", true}, Caso{"4", true},
        Caso{"2 1 3 4 5", false}, Caso{"1 3 2 4 5 6 7", true}, Caso{"1 2 3 4 5 6 0", false},
        Caso{"1 2 3 4 1 3 2 5 5 4 0", false}, Caso{"1 3 2 2 4", false}}) {
    SCOPED_TRACE(caso.chaves);
    ItensRotulados itens;
    std::vector<Item<int>*> v = itens.cria(caso.chaves);
    FPHeapMin heap(v.data(), static_cast<int>(v.size()) - 1);
    EXPECT_EQ(heap.verificaOrdem(), caso.emOrdem);
  }
}

TEST(FPHeapMin, AViewFreesNothing) {
  ItensRotulados itens;
  std::vector<Item<int>*> v = itens.cria("3 1 2");
  {
    FPHeapMin heap(v.data(), 3);
    heap.constroi();
  }
  // The items are still alive: the sanitizers would report a use after free here.
  EXPECT_EQ(itens.descreve(v.data(), 1, 3), "1 3 2");
  EXPECT_EQ(v[1]->recuperaChave(), 1);
}

// Records each deletion so that ownership can be checked.
class ItemContado : public MeuItem {
 public:
  // apagados is held by reference and written by the destructor, so the multiset must outlive the
  // items.
  ItemContado(int chave, std::multiset<int>& apagados) : MeuItem(chave), apagados(apagados) {}
  ~ItemContado() override { apagados.insert(recuperaChave()); }

 private:
  std::multiset<int>& apagados;
};

TEST(FPHeapMin, AnOwningHeapDeletesExactlyTheItemsItStillHolds) {
  std::multiset<int> apagados;
  {
    FPHeapMin heap(5);
    for (int chave : {4, 2, 7, 5})
      heap.insere(new ItemContado(chave, apagados));
    // The caller owns what retiraMin returns; the heap's destructor must not delete it again, so 2
    // occurs once in the final set.
    delete heap.retiraMin();
    EXPECT_EQ(apagados, (std::multiset<int>{2}));
  }
  EXPECT_EQ(apagados, (std::multiset<int>{2, 4, 5, 7}));

  apagados.clear();
  {
    FPHeapMin heap(1);
    heap.insere(new ItemContado(1, apagados));
    delete heap.retiraMin();
  }
  EXPECT_EQ(apagados, (std::multiset<int>{1}));
}

// constroi and retiraMin sift from the bottom; they must leave exactly the slots that the
// top-down refaz leaves, ties included.
TEST(FPHeapMin, BuildAndRemovalLeaveTheSlotsRefazLeaves) {
  for (unsigned semente = 1; semente <= 200; ++semente) {
    SCOPED_TRACE("seed " + std::to_string(semente));
    std::mt19937 gerador(semente);
    const int n = static_cast<int>(gerador() % 64);
    // At most 6 different keys for up to 63 items make ties frequent; the keys run from 0 to
    // distintas - 1.
    const int distintas = 1 + static_cast<int>(gerador() % 6);
    std::vector<std::unique_ptr<MeuItem>> itens;
    std::vector<Item<int>*> v{nullptr};
    for (int i = 0; i < n; ++i) {
      itens.push_back(std::make_unique<MeuItem>(static_cast<int>(gerador() % distintas)));
      v.push_back(itens.back().get());
    }
    std::vector<Item<int>*> referencia = v;
    FPHeapMin visao(referencia.data(), n);
    // Goes from the last parent up to the root, because refaz(e, n) relies on the subtrees below e
    // being in heap order.
    for (int e = n / 2; e >= 1; --e)
      visao.refaz(e, n);

    FPHeapMin heap(n);
    // Both arrays point to the same items, owned by itens. The removals below empty the heap, so
    // its destructor has none of them left to delete a second time.
    heap.copia(v.data(), n);
    heap.constroi();
    for (int q = n; q >= 1; --q) {
      // Compares pointers, not keys, so a different choice between equal items is caught.
      for (int s = 1; s <= q; ++s)
        ASSERT_EQ(heap.obtemItem(s), referencia[s]) << "slot " << s;
      ASSERT_EQ(heap.retiraMin(), referencia[1]);
      // The same removal by hand: the last item goes to the root, slot q is cleared, and refaz
      // sifts over the q - 1 slots left.
      referencia[1] = referencia[q];
      referencia[q] = nullptr;
      visao.refaz(1, q - 1);
    }
  }
}

// Random sequences of operations against a multiset of keys, heap order checked after each step.
TEST(FPHeapMin, RandomOperationsAgreeWithAMultiset) {
  for (unsigned semente = 1; semente <= 60; ++semente) {
    // The C++ standard fixes the sequence of mt19937, so a reported seed replays the same bytes.
    std::mt19937 gerador(semente);
    std::vector<std::uint8_t> bytes(1500);
    std::generate(bytes.begin(), bytes.end(),
                  [&gerador] { return static_cast<std::uint8_t>(gerador()); });
    EXPECT_EQ(teste::executaSessaoHeap(bytes.data(), bytes.size()), "") << "seed " << semente;
  }
}

}  // namespace
