// The crowd benchmarks' main: every case, then the ratios of the same run.
#include "bench/support/RatioMain.h"

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(
      argc, argv,
      {{"BM_CitizensFrame/100/iterations:60", "BM_BareCrowdStep/100/iterations:60"},
       {"BM_CitizensFrame/1000/iterations:60", "BM_BareCrowdStep/1000/iterations:60"},
       {"BM_CitizensFrame/10000/iterations:60", "BM_BareCrowdStep/10000/iterations:60"},
       {"BM_CitizensFrame/10000/iterations:60", "BM_CitizensFrame/1000/iterations:60"},
       {"BM_MindsScan/1000/iterations:3", "BM_MindsTick/1000/iterations:3"},
       {"BM_MindsScan/10000/iterations:1", "BM_MindsTick/10000/iterations:1"},
       {"BM_MindsTick/10000/iterations:1", "BM_MindsTick/1000/iterations:3"}});
}
