/*
 * Owns the node tree and drives one frame through Step: clock, input, starts, updates, tweens,
 * routines, rendering and, last, destruction. Components that go live join updateList_ and, until
 * started, startQueue_; leaving only blanks their entry, so the loops in Step can run while
 * callbacks enable and disable components. Destroy merely marks and queues an object, and
 * FlushDestroys later runs its callbacks and frees it. The update list is compacted at the very
 * end of the frame, when Step is no longer walking it.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

namespace {
Scene* g_current = nullptr;
}

Scene* Scene::Current() {
    return g_current;
}
void Scene::SetCurrent(Scene* scene) {
    g_current = scene;
}

Scene::Scene() : root_(new Node(this, "<root>")), routines_(time_) {
    // The first scene built becomes current without a call to SetCurrent; later ones leave it
    // alone.
    if (!g_current)
        g_current = this;
}

Scene::~Scene() {
    routines_.StopEverything();
    // Scene unload: every live component hears OnDisable and OnDestroy before anything is freed.
    for (size_t i = 0; i < root_->ChildCount(); ++i) TearDown(root_->Child(i));
    // OnDisable and OnDestroy handlers may have started routines since the first call. These must
    // end before root_ is freed, because finishing a routine accesses its owning component.
    routines_.StopEverything();
    tweens_.Clear();
    root_.reset();
    if (g_current == this)
        g_current = nullptr;
}

Node* Scene::CreateNode(std::string name, Node* parent) {
    Node* owner = parent ? parent : root_.get();
    auto node = std::unique_ptr<Node>(new Node(this, std::move(name)));
    Node* raw = node.get();
    raw->parent_ = owner;
    raw->activeInHierarchy_ = owner->activeInHierarchy_;
    owner->children_.push_back(std::move(node));
    return raw;
}

Node* Scene::FindNode(std::string_view name) const {
    struct Finder {
        static Node* Find(Node* n, std::string_view name) {
            // An inactive node hides its whole subtree from the search.
            if (!n->ActiveInHierarchy())
                return nullptr;
            if (n->Name() == name)
                return n;
            for (size_t i = 0; i < n->ChildCount(); ++i) {
                if (Node* hit = Find(n->Child(i), name))
                    return hit;
            }
            return nullptr;
        }
    };
    for (size_t i = 0; i < root_->ChildCount(); ++i) {
        if (Node* hit = Finder::Find(root_->Child(i), name))
            return hit;
    }
    return nullptr;
}

void Scene::Destroy(Node* node) {
    if (!node || node == root_.get() || node->destroying_)
        return;
    node->destroying_ = true;
    destroyNodes_.emplace_back(node);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroying_)
        return;
    // The flag drops repeated requests and also keeps AwakeAndEnable from bringing the component
    // live again before the flush.
    component->destroying_ = true;
    destroyComponents_.emplace_back(component);
}

void Scene::AwakeAndEnable(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Tested after Awake, because that callback may itself disable or destroy the component. Awake
    // runs once, even when the component does not go live.
    if (c->enabled_ && !c->live_ && !c->destroying_ && c->node_->ActiveInHierarchy())
        GoLive(c);
}

void Scene::GoLive(Component* c) {
    c->live_ = true;
    c->updateSlot_ = static_cast<int32_t>(updateList_.size());
    updateList_.push_back(c);
    if (!c->started_)
        startQueue_.emplace_back(c);
    // Called last, so a handler that disables its own component finds the update slot already set
    // and LeaveLive can undo it.
    c->OnEnable();
}

void Scene::LeaveLive(Component* c) {
    c->live_ = false;
    if (c->updateSlot_ >= 0) {
        // Blanked instead of erased: erasing would shift later entries under a running loop and
        // invalidate their updateSlot_.
        updateList_[c->updateSlot_] = nullptr;
        ++updateHoles_;
        c->updateSlot_ = -1;
    }
    c->OnDisable();
}

void Scene::CompactUpdateList() {
    if (updateHoles_ == 0)
        return;
    size_t out = 0;
    for (Component* c : updateList_) {
        if (!c)
            continue;
        // Order is kept and each moved component learns its new index: [A, null, B] becomes [A,
        // B], and B's slot goes from 2 to 1.
        c->updateSlot_ = static_cast<int32_t>(out);
        updateList_[out++] = c;
    }
    updateList_.resize(out);
    updateHoles_ = 0;
}

void Scene::RunStarts() {
    // Components that go live during this pass start next frame.
    startBatch_.swap(startQueue_);
    for (auto& ref : startBatch_) {
        Component* c = ref.Get();
        // A component disabled before its start is skipped here and queued again by its next
        // GoLive. One enabled twice in a frame is queued twice, and started_ prevents a second
        // Start.
        if (c && c->live_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    startBatch_.clear();
}

void Scene::Step(double unscaledDelta) {
    // 1. Time
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.unscaledTime += unscaledDelta;
    time_.time += time_.deltaTime;

    // 2. Events and input
    input_.BeginFrame();
    if (host_)
        host_->PollEvents(*this);

    // 3. Start of components that went live since the last frame
    RunStarts();

    // 4. Update (components that go live during the pass wait for the next frame)
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        // Indexing survives reallocation when Update makes components live, and n leaves the new
        // ones out. Blanked entries read as null.
        if (Component* c = updateList_[i]; c && c->started_)
            c->Update();
    }

    // 5. Tweens
    tweens_.Step(time_);

    // 6. Routines waiting for frames, seconds or conditions
    routines_.StepWaits();

    // 7. LateUpdate
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        // n is taken afresh, so components that went live during Update are in range here;
        // started_ holds them back until their Start has run.
        if (Component* c = updateList_[i]; c && c->started_)
            c->LateUpdate();
    }

    // 8. Render
    if (host_)
        host_->Render(*this);

    // 9. Routines waiting for the end of the frame
    routines_.StepEndOfFrame();

    // 10. Deferred destroys
    FlushDestroys();
    CompactUpdateList();
}

void Scene::FlushDestroys() {
    // Destroying can queue more destroys (OnDestroy handlers); run until none are left.
    while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
        // Moved to a local so that handlers can queue into the member while this batch is walked.
        // Components go before nodes in each round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            if (Component* c = ref.Get())
                DestroyNow(c);
        }
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        for (auto& ref : nodes) {
            if (Node* n = ref.Get())
                DestroyNow(n);
        }
    }
}

// Runs callbacks without freeing anything, parents before children. OnDestroy is paired with
// Awake, so a component that never awoke does not hear it. Sizes are read again on each round
// because handlers may add components or children.
void Scene::TearDown(Node* node) {
    node->destroying_ = true;
    for (size_t i = 0; i < node->components_.size(); ++i) {
        Component* c = node->components_[i].get();
        if (c->live_)
            LeaveLive(c);
        routines_.StopAll(c);
        if (c->awoken_)
            c->OnDestroy();
    }
    for (size_t i = 0; i < node->children_.size(); ++i) TearDown(node->children_[i].get());
}

void Scene::DestroyNow(Node* node) {
    TearDown(node);
    // Detach hands over ownership only after TearDown, so the handlers still see the node in its
    // place in the tree.
    std::unique_ptr<Node> owned = node->Detach();
    owned.reset();
}

void Scene::DestroyNow(Component* c) {
    if (c->live_)
        LeaveLive(c);
    routines_.StopAll(c);
    if (c->awoken_)
        c->OnDestroy();
    auto& list = c->node_->components_;
    // Looked up after the callbacks, which may have changed the list. Erasing the entry frees c.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end())
        list.erase(it);
}

void Scene::BroadcastApplicationPause(bool paused) {
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        // Unlike the update loops this does not test started_, so a live component can be notified
        // before its Start.
        if (Component* c = updateList_[i])
            c->OnApplicationPause(paused);
    }
}

void Scene::BroadcastApplicationFocus(bool focused) {
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        if (Component* c = updateList_[i])
            c->OnApplicationFocus(focused);
    }
}

}  // namespace engine
