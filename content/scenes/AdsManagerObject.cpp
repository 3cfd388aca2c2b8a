#include "content/scenes/AdsManagerObject.h"

#include "ads/AdsManager.h"
#include "platform/engine/GameObject.h"

namespace content {

void BuildAdsManager() { engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>(); }

}  // namespace content
