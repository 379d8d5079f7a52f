#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Image.h"

#include <map>

using platform::GameObject;

namespace {

constexpr const char* scene = "10_MemoryGame";
constexpr const char* board = "Canvas/BoardFrame/Board";

// The cards still on the table.
std::vector<GameObject*> Cards(Player& player) {
    std::vector<GameObject*> cards;
    if (GameObject* table = player.Find(board))
        for (const auto& card : table->children())
            if (card->activeInHierarchy() && !card->isDestroyPending() && card->Find("CardFront"))
                cards.push_back(card.get());
    return cards;
}

bool FaceUp(GameObject* card) {
    return card->Find("CardFront")->activeSelf();
}

// A child with a good memory: every face she has seen, on the cards still there.
class Memory {
public:
    void Look(const std::vector<GameObject*>& cards) {
        for (GameObject* card : cards) {
            GameObject* item = card->Find("CardFront/Item");
            const auto* image = item ? item->GetComponent<platform::Image>() : nullptr;
            if (FaceUp(card) && image) seen[card] = image->picture.Get();
        }
    }
    bool Knows(GameObject* card) const { return seen.contains(card); }
    // A face-down card that shows the same as the one given.
    GameObject* Partner(const std::vector<GameObject*>& cards, GameObject* of) const {
        for (GameObject* card : cards)
            if (card != of && Knows(card) && Knows(of) && seen.at(card) == seen.at(of) &&
                !FaceUp(card))
                return card;
        return nullptr;
    }

private:
    std::map<GameObject*, const platform::Picture*> seen;
};

} // namespace

// Turns pairs: a pair already seen at once, otherwise an unknown card and then its partner, if
// she has seen it, or another unknown one. The failing game lets the clock run out.
void PlayMemory(Player& player, Journey& journey) {
    player.Wait(1.5);
    if (journey.failing(3)) return;
    Memory memory;
    while (platform::SceneManager::ActiveSceneName() == scene) {
        std::vector<GameObject*> cards = Cards(player);
        memory.Look(cards);
        std::vector<GameObject*> down;
        std::copy_if(cards.begin(), cards.end(), std::back_inserter(down),
                     [](GameObject* card) { return !FaceUp(card); });
        // At the start every face shows for a while, and the cards wait.
        if (down.size() < 2) {
            player.Wait(0.5);
            continue;
        }
        GameObject* first = nullptr;
        GameObject* second = nullptr;
        for (GameObject* card : down)
            if (GameObject* partner = memory.Partner(down, card)) {
                first = card;
                second = partner;
                break;
            }
        if (!first) {
            auto unknown = std::find_if(down.begin(), down.end(),
                                        [&](GameObject* card) { return !memory.Knows(card); });
            first = unknown != down.end() ? *unknown : down.front();
        }
        player.Pause();
        player.Tap(*first);
        player.Wait(0.6);
        memory.Look(cards);
        if (!second) second = memory.Partner(down, first);
        if (!second) {
            auto other = std::find_if(down.begin(), down.end(), [&](GameObject* card) {
                return card != first && !memory.Knows(card);
            });
            second =
                other != down.end() ? *other : (down.front() != first ? down.front() : down[1]);
        }
        player.Tap(*second);
        player.Wait(0.6);
        memory.Look(cards);
        // The pair is judged and the cards are locked for a while.
        player.Wait(1.4);
    }
}
