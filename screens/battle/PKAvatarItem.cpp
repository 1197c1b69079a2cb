/*
 * Switches one slot between blank, known contestant and unknown contestant by toggling up to three
 * parts: picture, name text and question mark. Init gives the blank state that the other calls
 * build on. SetAvatar and ShowQuestionUI each hide what the other shows, and a part that is not
 * set is skipped.
 */
#include "screens/battle/PKAvatarItem.h"

#include "engine/Node.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

void SetActive(engine::Node* node, bool active) {
    if (node)
        node->SetActive(active);
}

}  // namespace

void PKAvatarItem::Init() {
    if (ui::Image* img = myImg.Get()) {
        img->sprite = {};
        img->GetNode().SetActive(false);
    }
    if (nameTxt)
        nameTxt->text.clear();
    SetActive(questionGO.Get(), false);
    GetNode().SetActive(true);
}

void PKAvatarItem::ShowName(const std::string& name) {
    if (ui::Text* text = nameTxt.Get()) {
        text->text = name;
        text->color = engine::Color::White();
    }
}

void PKAvatarItem::SetAvatar(const engine::Sprite& sprite) {
    SetActive(questionGO.Get(), false);
    if (ui::Image* img = myImg.Get()) {
        img->sprite = sprite;
        img->GetNode().SetActive(true);
    }
}

void PKAvatarItem::ShowQuestionUI() {
    if (myImg)
        myImg->GetNode().SetActive(false);
    SetActive(questionGO.Get(), true);
    // The placeholder takes over the name's text, so a real name needs a ShowName call after this
    // one.
    if (nameTxt)
        nameTxt->text = "?";
}

}  // namespace CoreUI
