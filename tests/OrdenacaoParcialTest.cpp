/*
 * Checks the item-path partial sorts against written-out arrays, so that a change in how items
 * move shows even where the k smallest are still right. In most inputs each item is a key with a
 * letter, which tells equal keys apart. A table row flows from text to an array of item pointers
 * counted from slot 1, through the method found by its name, and back to text for the comparison.
 * Slot 0 is compared as well, since some methods write to it. Separate tests cover the partition
 * with its returned limits, the selection of one position, and sorting inside a larger array.
 */
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"
#include "tests/support/ItensRotulados.h"
#include "tests/support/MetodosParciais.h"

namespace {

using cap4::Item;
using cap4_ordenacaointerna::LimitesParticao;
using teste::ItensRotulados;
using OP = cap4_ordenacaointerna::OrdenacaoParcial<int>;

// One row of the tables. The expected text covers all of slots 1..n, including those behind k,
// whose content a partial sort does not order but which is fixed for a given method and input.
struct Exemplo {
  // Used to look the method up at run time, so it must match a name that metodoChamado knows.
  const char* metodo;
  const char* entrada;
  int k;
  const char* esperado;
  const char* slot0;  // "-" when the method must leave slot 0 alone
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter. A row
// then reads as selecaoParcial(2a 1b, k=1) instead of as raw bytes.
void PrintTo(const Exemplo& e, std::ostream* saida) {
  *saida << e.metodo << "(" << e.entrada << ", k=" << e.k << ")";
}

// Has no state of its own; it ties the parameter type to the test body, which the three tables
// below all share.
class ExemploDeMetodo : public testing::TestWithParam<Exemplo> {};

TEST_P(ExemploDeMetodo, LeavesExactlyTheDocumentedArray) {
  const Exemplo& e = GetParam();
  ItensRotulados itens;
  std::vector<Item<int>*> v = itens.cria(e.entrada);
  // The array has one slot more than there are items, because slot 0 comes before them.
  const int n = static_cast<int>(v.size()) - 1;
  teste::metodoChamado(e.metodo).itens(v.data(), n, e.k);
  EXPECT_EQ(itens.descreve(v.data(), 1, n), e.esperado);
  // Slot 0 is checked in every row: the insertion methods leave an item there when n is above 1,
  // and the others must not touch it.
  EXPECT_EQ(itens.descreve(v[0]), e.slot0);
}

// Distinct keys whose letters follow the input order, so a letter in a result tells where that
// item started.
const char* const seis = "5a 3b 8c 1d 9e 2f";
const char* const nove = "9a 8b 7c 6d 5e 4f 3g 2h 1i";
// Key 2 occurs three times and key 4 twice, so the letters show which of the equal items a method
// brings to the front.
const char* const iguais = "4a 2b 7c 2d 4e 1f 2g";
const char* const dez = "10a 3b 7c 1d 8e 2f 9g 4h 6i 5j";
// Partitions that leave an item equal to the pivot between their parts (i = j + 2).
const char* const meioSeis = "2a 4b 2c 2d 2e 3f";
// In the row with k = 3, item 2c ends in slot 3, where it started, while its equals 2a and 2b end
// behind it in slots 4 and 5.
const char* const meioNove = "2a 2b 2c 3d 3e 1f 1g 4h 4i";
const char* const meioOito = "1a 1b 1c 2d 1e 2f 3g 1h";

// The rows show what each method does to the rest of the array. On seis with k = 3, selecaoParcial
// swaps 5a with 1d, 3b with 2f, then 8c with 3b, and keeps all six items. insercaoParcial loses 8c
// and leaves 2f in slots 2 and 6 as well as in slot 0, while insercaoParcial2 keeps every item in
// slots 1..n. heapsortParcial puts the k smallest at the end, the smallest last: 3b 2f 1d. A
// single item leaves slot 0 alone in all four.
INSTANTIATE_TEST_SUITE_P(
    SelectionInsertionHeap, ExemploDeMetodo,
    testing::Values(Exemplo{"selecaoParcial", seis, 3, "1d 2f 3b 5a 9e 8c", "-"},
                    Exemplo{"insercaoParcial", seis, 3, "1d 2f 3b 5a 9e 2f", "2f"},
                    Exemplo{"insercaoParcial2", seis, 3, "1d 2f 3b 8c 9e 5a", "2f"},
                    Exemplo{"heapsortParcial", seis, 3, "5a 9e 8c 3b 2f 1d", "-"},
                    Exemplo{"selecaoParcial", seis, 1, "1d 3b 8c 5a 9e 2f", "-"},
                    Exemplo{"insercaoParcial", seis, 1, "1d 2f 8c 1d 9e 2f", "2f"},
                    Exemplo{"insercaoParcial2", seis, 1, "1d 5a 8c 3b 9e 2f", "2f"},
                    Exemplo{"heapsortParcial", seis, 1, "2f 3b 8c 5a 9e 1d", "-"},
                    Exemplo{"selecaoParcial", seis, 5, "1d 2f 3b 5a 8c 9e", "-"},
                    Exemplo{"insercaoParcial", seis, 5, "1d 2f 3b 5a 8c 9e", "2f"},
                    Exemplo{"insercaoParcial2", seis, 5, "1d 2f 3b 5a 8c 9e", "2f"},
                    Exemplo{"heapsortParcial", seis, 5, "9e 8c 5a 3b 2f 1d", "-"},
                    Exemplo{"selecaoParcial", seis, 6, "1d 2f 3b 5a 8c 9e", "-"},
                    Exemplo{"insercaoParcial", seis, 6, "1d 2f 3b 5a 8c 9e", "2f"},
                    Exemplo{"insercaoParcial2", seis, 6, "1d 2f 3b 5a 8c 9e", "2f"},
                    Exemplo{"heapsortParcial", seis, 6, "9e 8c 5a 3b 2f 1d", "-"},
                    Exemplo{"selecaoParcial", nove, 4, "1i 2h 3g 4f 5e 6d 7c 8b 9a", "-"},
                    Exemplo{"insercaoParcial", nove, 4, "1i 2h 3g 4f 5e 4f 3g 2h 1i", "1i"},
                    Exemplo{"insercaoParcial2", nove, 4, "1i 2h 3g 4f 9a 8b 7c 6d 5e", "1i"},
                    Exemplo{"heapsortParcial", nove, 4, "5e 6d 7c 8b 9a 4f 3g 2h 1i", "-"},
                    Exemplo{"selecaoParcial", iguais, 3, "1f 2b 2d 7c 4e 4a 2g", "-"},
                    Exemplo{"insercaoParcial", iguais, 3, "1f 2b 2d 2g 4e 1f 2g", "2g"},
                    Exemplo{"insercaoParcial2", iguais, 3, "1f 2b 2d 7c 4e 4a 2g", "2g"},
                    Exemplo{"heapsortParcial", iguais, 3, "2g 4a 4e 7c 2d 2b 1f", "-"},
                    Exemplo{"selecaoParcial", "2a 2b 1c 1d", 2, "1c 1d 2a 2b", "-"},
                    Exemplo{"insercaoParcial", "2a 2b 1c 1d", 2, "1c 1d 2a 1d", "1d"},
                    Exemplo{"insercaoParcial2", "2a 2b 1c 1d", 2, "1c 1d 2b 2a", "1d"},
                    Exemplo{"heapsortParcial", "2a 2b 1c 1d", 2, "2b 2a 1c 1d", "-"},
                    Exemplo{"selecaoParcial", "2a 1b", 1, "1b 2a", "-"},
                    Exemplo{"insercaoParcial", "2a 1b", 1, "1b 2a", "1b"},
                    Exemplo{"insercaoParcial2", "2a 1b", 2, "1b 2a", "1b"},
                    Exemplo{"heapsortParcial", "2a 1b", 1, "2a 1b", "-"},
                    Exemplo{"heapsortParcial", "2a 1b", 2, "2a 1b", "-"},
                    Exemplo{"selecaoParcial", "7a", 1, "7a", "-"},
                    Exemplo{"insercaoParcial", "7a", 1, "7a", "-"},
                    Exemplo{"insercaoParcial2", "7a", 1, "7a", "-"},
                    Exemplo{"heapsortParcial", "7a", 1, "7a", "-"}));

// These methods only exchange items, so each result is a permutation of its input and slot 0 stays
// as it was. More than k items may come out in order: on seis, quicksortParcial leaves the same
// array for k = 1 as for k = 3. Among equal keys the choice depends on the exchanges: on iguais
// with k = 3 it brings 2d and 2g to the front and leaves 2b in slot 6.
INSTANTIATE_TEST_SUITE_P(
    PartitionBased, ExemploDeMetodo,
    testing::Values(Exemplo{"quicksortParcial", seis, 3, "1d 2f 3b 5a 9e 8c", "-"},
                    Exemplo{"quicksortParcial", seis, 1, "1d 2f 3b 5a 9e 8c", "-"},
                    Exemplo{"quicksortParcial", seis, 6, "1d 2f 3b 5a 8c 9e", "-"},
                    Exemplo{"quicksortParcial", dez, 3, "1d 2f 3b 4h 6i 5j 7c 9g 8e 10a", "-"},
                    Exemplo{"quicksortParcial", iguais, 3, "1f 2d 2g 7c 4e 2b 4a", "-"},
                    Exemplo{"quicksortParcial", "7a", 1, "7a", "-"},
                    Exemplo{"tevosortParcial", seis, 3, "1d 2f 3b 5a 9e 8c", "-"},
                    Exemplo{"tevosortParcial", seis, 6, "1d 2f 3b 5a 8c 9e", "-"},
                    Exemplo{"tevosortParcial", "2a 9b 8c 7d 6e 5f", 1, "2a 9b 8c 7d 6e 5f", "-"},
                    Exemplo{"tevosortParcial", "1a 2b 3c 4d 5e 6f 7g 8h 9i", 2,
                            "1a 2b 3c 4d 5e 6f 7g 8h 9i", "-"},
                    Exemplo{"tevosortParcial", dez, 3, "1d 2f 3b 7c 8e 10a 9g 4h 6i 5j", "-"},
                    Exemplo{"tevosortParcial", "6a 5b 9c 4d 8e 3f 7g", 2, "3f 4d 5b 6a 8e 9c 7g",
                            "-"},
                    Exemplo{"tevosortParcial", iguais, 3, "1f 2g 2b 2d 4e 7c 4a", "-"},
                    // The region restarts at k after a re-selection, not at k + 1.
                    Exemplo{"tevosortParcial", "6a 8b 2c 1d", 1, "1d 2c 8b 6a", "-"},
                    // Many equal keys, deep into both parts of the partitions.
                    Exemplo{"quicksortParcial", "4a 5b 4c 4d 5e 5f 2g 2h 5i 4j 6k 5l 2m 1n", 5,
                            "1n 2g 2h 2m 4c 4j 4d 4a 5l 5b 6k 5i 5f 5e", "-"},
                    Exemplo{"tevosortParcial", "4a 5b 4c 4d 5e 5f 2g 2h 5i 4j 6k 5l 2m 1n", 4,
                            "1n 2m 2g 2h 4j 4a 4c 5b 5i 4d 6k 5l 5f 5e", "-"},
                    Exemplo{"quicksortParcial", "2a 1b 5c 6d 6e 1f 5g 4h 4i 6j 6k 5l 6m 2n", 6,
                            "1b 1f 2n 2a 4i 4h 5l 5g 6e 6j 6k 6d 6m 5c", "-"},
                    Exemplo{"tevosortParcial", "2a 1b 5c 6d 6e 1f 5g 4h 4i 6j 6k 5l 6m 2n", 2,
                            "1b 1f 2n 2a 6e 5c 5g 4h 4i 6j 6k 5l 6m 6d", "-"},
                    Exemplo{"quicksortParcial", "5a 1b 1c 1d 2e 2f 5g 1h 4i 3j 4k 5l 2m 5n", 3,
                            "1c 1d 1h 1b 2m 2f 2e 5n 4i 3j 4k 5l 5g 5a", "-"},
                    Exemplo{"tevosortParcial", "5a 1b 1c 1d 2e 2f 5g 1h 4i 3j 4k 5l 2m 5n", 4,
                            "1d 1c 1h 1b 2f 2e 5g 5a 4i 3j 4k 5l 2m 5n", "-"},
                    // The item equal to the pivot between the parts is in its place: a right
                    // part starts after it. Each row enters a right part by another path.
                    Exemplo{"quicksortParcial", "3a 3b 1c 5d", 2, "1c 3b 3a 5d", "-"},
                    Exemplo{"quicksortParcial", meioSeis, 3, "2d 2e 2c 2a 3f 4b", "-"},
                    Exemplo{"quicksortParcial", meioNove, 3, "1g 1f 2c 2a 2b 3e 3d 4h 4i", "-"},
                    Exemplo{"tevosortParcial", meioOito, 3, "1e 1h 1a 1c 1b 2f 3g 2d", "-"}));

// One shuffle of 1..20 with k = 5, every method on it: behind position k the arrays differ.
const char* const vinte = "7 12 2 13 9 19 1 17 3 4 5 6 15 10 8 11 14 18 16 20";

// The keys are distinct, so they need no letters. All rows agree on 1 to 5, which heapsortParcial
// leaves at the end in descending order. Behind them quicksortParcial has ordered as far as 15,
// and insercaoParcial holds 20 in slots 0, 6 and 20 because it copies.
INSTANTIATE_TEST_SUITE_P(
    TwentyKeys, ExemploDeMetodo,
    testing::Values(Exemplo{"selecaoParcial", vinte, 5,
                            "1 2 3 4 5 19 7 17 12 13 9 6 15 10 8 11 14 18 16 20", "-"},
                    Exemplo{"insercaoParcial", vinte, 5,
                            "1 2 3 4 5 20 1 17 3 4 5 6 15 10 8 11 14 18 16 20", "20"},
                    Exemplo{"insercaoParcial2", vinte, 5,
                            "1 2 3 4 5 19 13 17 12 9 7 6 15 10 8 11 14 18 16 20", "20"},
                    Exemplo{"quicksortParcial", vinte, 5,
                            "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 19 17 18 16 20", "-"},
                    Exemplo{"heapsortParcial", vinte, 5,
                            "6 9 7 11 14 15 8 12 13 18 16 19 20 10 17 5 4 3 2 1", "-"},
                    Exemplo{"tevosortParcial", vinte, 5,
                            "1 2 3 4 5 6 9 12 7 13 19 17 15 10 8 11 14 18 16 20", "-"}));

// One call of particao: the array, the range given to it, the array it must leave and the two
// limits it must return.
struct Particao {
  const char* entrada;
  // Both bounds are inclusive and count from slot 1.
  int esq, dir;
  const char* esperado;
  // The left part is esq..j and the right part i..dir. A slot between them holds an item equal to
  // the pivot, already in place: 3a 3b 3c returns i = 3 and j = 1, with 3b in slot 2.
  int i, j;
};

// In the first case the pivot is the item in slot (1 + 6) / 2 = 3, which is 8c. It changes places
// with 2f, and the limits i = 5, j = 4 leave keys up to 8 in slots 1..4 and keys from 8 up in
// slots 5..6.
TEST(Particao, SplitsAroundTheMiddleItem) {
  const Particao casos[] = {
      {"5a 3b 8c 1d 9e 2f", 1, 6, "5a 3b 2f 1d 9e 8c", 5, 4},
      {"1a 2b", 1, 2, "1a 2b", 2, 0},
      {"2a 1b", 1, 2, "1b 2a", 2, 1},
      {"3a 3b 3c", 1, 3, "3c 3b 3a", 3, 1},
      {"1a", 1, 1, "1a", 2, 0},
      {"6a 5b 4c 3d 2e 1f", 1, 6, "1f 2e 3d 4c 5b 6a", 4, 3},
      {"1a 2b 3c 4d 5e 6f", 1, 6, "1a 2b 3c 4d 5e 6f", 4, 2},
      // A range inside a larger array: the slots around it stay put.
      {"0x 9y 5a 3b 8c 1d 9e 2f 0z", 3, 8, "0x 9y 5a 3b 2f 1d 9e 8c 0z", 7, 6},
  };
  for (const Particao& c : casos) {
    SCOPED_TRACE(c.entrada);
    ItensRotulados itens;
    std::vector<Item<int>*> v = itens.cria(c.entrada);
    const LimitesParticao limites = OP::particao(v.data(), c.esq, c.dir);
    // Describes the whole array and not just esq..dir, so an item moved outside the range fails
    // the comparison too.
    EXPECT_EQ(itens.descreve(v.data(), 1, static_cast<int>(v.size()) - 1), c.esperado);
    EXPECT_EQ(limites.i, c.i);
    EXPECT_EQ(limites.j, c.j);
  }
}

// The item of rank k must reach its slot with no larger key before it and no smaller one after it;
// the other slots are fixed here only by the written-out arrays.
TEST(EncontraPivo, BringsTheKthItemToItsPlace) {
  ItensRotulados itens;
  std::vector<Item<int>*> v = itens.cria(dez);
  OP::encontraPivo(v.data(), 1, 10, 3);
  EXPECT_EQ(itens.descreve(v.data(), 1, 10), "1d 2f 3b 4h 6i 5j 7c 9g 8e 10a");

  v = itens.cria("5a 3b 8c");
  // 8c is already in slot 3, yet the items before it still change places: being in position does
  // not mean that the array is left as it was.
  OP::encontraPivo(v.data(), 1, 3, 3);
  EXPECT_EQ(itens.descreve(v.data(), 1, 3), "3b 5a 8c");

  v = itens.cria("0x 9a 4b 7c 1d 0y");
  // The target is a slot of the array and not a rank within the range. In slots 2..5 the keys are
  // 9, 4, 7 and 1, so slot 3, the second of the range, must receive 4b.
  OP::encontraPivo(v.data(), 2, 5, 3);
  EXPECT_EQ(itens.descreve(v.data(), 1, 1) + " " + itens.descreve(v.data(), 6, 6), "0x 0y");
  EXPECT_EQ(itens.descreve(v[3]), "4b");
}

TEST(Ordena, OrdersTheFrontOfItsOwnRangeOnly) {
  ItensRotulados itens;
  std::vector<Item<int>*> v = itens.cria("0x 0y 8a 6b 7c 1d 5e 2f 0z");
  // Here the last argument is a count from the start of the range, so k = 2 on slots 3..8 fills
  // slots 3 and 4 with the two smallest, 1d and 2f.
  OP::ordena(v.data(), 3, 8, 2);
  EXPECT_EQ(itens.descreve(v.data(), 1, 2), "0x 0y");
  EXPECT_EQ(itens.descreve(v.data(), 3, 4), "1d 2f");
  // Together with slots 1 and 2 this covers the neighbours on both sides. Their keys are 0,
  // smaller than any in the range, so a method that reached them would bring them to the front.
  EXPECT_EQ(itens.descreve(v[9]), "0z");
}

}  // namespace
