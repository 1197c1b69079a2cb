/*
 * Hands three particle systems, each paired with its own loop flag, to the shared RestartEffect
 * and StopEffect helpers. The rectangle overload unwraps its node, passing null on as null, and
 * calls the node overload.
 */
#include "shell/TripleVFXController.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "shell/WidgetsVfx.h"
#include "ui/RectTransform.h"

void TripleVFXController::Play(engine::Node* parent, bool isLoop1, bool isLoop2, bool isLoop3) {
    CoreUI::RestartEffect(GetNode(), parent,
                          {{ps1.Get(), isLoop1}, {ps2.Get(), isLoop2}, {ps3.Get(), isLoop3}});
}

void TripleVFXController::Play(ui::RectTransform* parent, bool isLoop1, bool isLoop2, bool isLoop3) {
    Play(parent ? &parent->GetNode() : nullptr, isLoop1, isLoop2, isLoop3);
}

void TripleVFXController::Stop() {
    CoreUI::StopEffect(GetNode(), {ps1.Get(), ps2.Get(), ps3.Get()});
}
