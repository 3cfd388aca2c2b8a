// The crowd benchmarks' main: every case, then the ratios of the same run.
#include "bench/support/RatioMain.h"

#include "platform/engine/SystemInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace {

std::string Step(int citizens, int minds, int threads, int camera) {
  return "BM_PedestrianStep/citizens:" + std::to_string(citizens) + "/minds:" + std::to_string(minds) +
         "/threads:" + std::to_string(threads) + "/camera:" + std::to_string(camera);
}
std::string Animation(int citizens, int threads) {
  return "BM_AnimationStep/citizens:" + std::to_string(citizens) + "/threads:" + std::to_string(threads);
}
std::string Floor(int agents) { return "BM_DetourFloor/agents:" + std::to_string(agents); }

// Each step against its floor (with and without the camera's level of detail), the cores' speed-up
// (also of the animation step alone), the minds' share; the scans against each other.
std::vector<std::pair<std::string, std::string>> Ratios() {
  const int cores = engine::SystemInfo::processorCount();
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int n : {1000, 10000}) {
    pairs.emplace_back(Step(n, 1, 1, 0), Floor(n));
    pairs.emplace_back(Step(n, 1, 1, 1), Floor(n));
    if (cores > 1) pairs.emplace_back(Step(n, 1, 1, 1), Step(n, 1, cores, 1));
    if (cores > 1) pairs.emplace_back(Animation(n, 1), Animation(n, cores));
  }
  pairs.emplace_back(Step(10000, 0, 1, 0), Floor(10000));
  pairs.emplace_back(Step(10000, 1, 1, 0), Step(10000, 0, 1, 0));
  for (int n : {1000, 10000}) {
    const std::string size = std::to_string(n);
    pairs.emplace_back("BM_MindsScan/" + size, "BM_MindsScanIndexed/" + size);
    pairs.emplace_back("BM_MindsScanIndexed/" + size, "BM_MindsTick/" + size);
  }
  pairs.emplace_back("BM_MindsTick/10000", "BM_MindsTick/1000");
  return pairs;
}

}  // namespace

int main(int argc, char** argv) { return sirens::bench::RunWithRatios(argc, argv, Ratios()); }
