/*
 * Builds and runs a one-line text entry whose value is kept as well-formed UTF-8, with the caret
 * as a byte offset into it. Set and typed text both pass through AppendAccepted, so the boundary
 * helpers can step by continuation bytes without decoding again. A click or ActivateInputField
 * takes the selection and starts SDL text input; Update then applies a frame's edits, caret keys
 * and ending keys in that order, and EndEdit gives the focus up. Refresh copies the value to the
 * labels, while PlaceCaret scrolls the text and draws the caret, so it runs once value and caret
 * are settled.
 */
#include "ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace ui {

using engine::Vec2;

namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Bytes of the well-formed UTF-8 sequence starting at s[i] (its code point in *cp), or 0.
size_t SequenceLength(std::string_view s, size_t i, uint32_t* cp) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t length;
    uint32_t value, minimum;
    if (lead < 0x80) {
        *cp = lead;
        return 1;
    } else if ((lead >> 5) == 0x6) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead >> 4) == 0xE) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead >> 3) == 0x1E) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, values past the Unicode range and UTF-16 surrogates. C1 81, for
    // instance, decodes to 0x41, which is below the two-byte minimum of 0x80.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *cp = value;
    return length;
}

bool IsControl(uint32_t cp) {
    return cp < 0x20 || cp == 0x7F;
}

// Counts the bytes that start a character, which equals the number of code points only for
// well-formed text such as text_.
size_t CountCodePoints(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

size_t NextBoundary(const std::string& s, size_t i) {
    if (i >= s.size())
        return s.size();
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
    return i;
}

// Walks back to the nearest lead byte, so from offset 3 in the bytes 61 C3 A9 it returns 1, not 2.
size_t PreviousBoundary(const std::string& s, size_t i) {
    if (i == 0)
        return 0;
    --i;
    while (i > 0 && IsContinuation(s[i])) --i;
    return i;
}

// Appends the acceptable characters of `in` to `out` while `count` stays within `limit` (0: none).
// Malformed bytes and control characters are skipped; a character over the limit is refused whole.
void AppendAccepted(std::string& out, std::string_view in, size_t& count, size_t limit) {
    for (size_t i = 0; i < in.size();) {
        uint32_t cp = 0;
        const size_t length = SequenceLength(in, i, &cp);
        if (length == 0) {
            ++i;
            continue;
        }
        if (!IsControl(cp)) {
            if (limit > 0 && count >= limit)
                return;
            out.append(in.substr(i, length));
            ++count;
        }
        i += length;
    }
}

Canvas* CanvasAbove(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        if (auto* canvas = n->GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

}  // namespace

InputField* InputField::Create(engine::Scene& scene, std::string name, RectTransform* parent, Vec2 size,
                               float fontSize, std::string placeholderText) {
    Image* background = CreateUiElement<Image>(scene, std::move(name), parent);
    background->GetRectTransform()->SetSizeDelta(size);
    auto* field = background->GetNode().AddComponent<InputField>();
    background->GetNode().AddComponent<RectMask>();  // a value scrolled sideways stays inside
    const float padding = fontSize * 0.4f;
    auto label = [&](const char* labelName, engine::Color labelColor) {
        Text* t = CreateUiElement<Text>(scene, labelName, background->GetRectTransform());
        // The anchors stretch the label over the field and the negative size delta insets it: at
        // font size 48 the padding is 19.2, so the label is 38.4 units narrower, half of that on
        // each side.
        t->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * padding, 0});
        t->fontSize = fontSize;
        t->verticalAlign = Text::VerticalAlign::Middle;
        t->color = labelColor;
        t->raycastTarget = false;  // taps go to the field
        return t;
    };
    field->placeholder = label("Placeholder", {0.55f, 0.55f, 0.58f, 1});
    field->placeholder->text = std::move(placeholderText);
    field->textComponent = label("Text", {0.12f, 0.12f, 0.14f, 1});
    field->Refresh();
    return field;
}

RectTransform* InputField::GetRectTransform() const {
    return GetNode().GetComponent<RectTransform>();
}

void InputField::SetText(std::string_view value) {
    const std::string before = text_;
    SetTextWithoutNotify(value);
    if (text_ != before) {
        // Listeners get a copy, because one that sets the text again would otherwise change the
        // string it is being handed.
        const std::string now = text_;
        onValueChanged.Invoke(now);
    }
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    std::string clean;
    size_t count = 0;
    // A negative limit becomes 0 here and so means unlimited, instead of turning into a huge
    // size_t.
    AppendAccepted(clean, value, count, characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0);
    if (clean == text_)
        return;
    text_ = std::move(clean);
    // The old offset may lie past the end of the new value or inside one of its characters, so the
    // caret moves to the end.
    caret_ = text_.size();
    RestartBlink();
    Refresh();
}

size_t InputField::CaretIndex() const {
    return CountCodePoints(std::string_view(text_).substr(0, caret_));
}

void InputField::SetCaretIndex(size_t index) {
    caret_ = 0;
    for (size_t i = 0; i < index && caret_ < text_.size(); ++i) caret_ = NextBoundary(text_, caret_);
    RestartBlink();
}

void InputField::Start() {
    Refresh();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActiveAndEnabled())
        return;
    // Set before the selection changes so that a nested call to this method returns at once; the
    // second test of focused_ catches a callback that ended the edit meanwhile, in which case text
    // input must not start.
    focused_ = true;
    // The field that had focus ends its edit (and stops text input) before ours starts it.
    EventSystem::For(GetScene()).SetSelected(this);
    if (!focused_)
        return;
    SDL_StartTextInput();
    UpdateTextInputRect();
    caret_ = text_.size();
    RestartBlink();
    PlaceCaret();
}

void InputField::DeactivateInputField() {
    EndEdit(true);
}

void InputField::OnDeselect() {
    EndEdit(true);
}

void InputField::OnDisable() {
    EndEdit(false);
}

void InputField::EndEdit(bool notify) {
    if (!focused_)
        return;
    // Cleared before anything else so that, should dropping the selection below lead back here
    // through OnDeselect, the test above stops a second onEndEdit.
    focused_ = false;
    SDL_StopTextInput();
    if (caretImage_)
        caretImage_->SetEnabled(false);
    SetScroll(0);
    if (!notify)
        return;
    if (EventSystem* events = EventSystem::Find(GetScene()); events && events->Selected() == this)
        events->SetSelected(nullptr);
    const std::string value = text_;
    onEndEdit.Invoke(value);
}

void InputField::OnPointerClick(PointerEvent& e) {
    ActivateInputField();
    if (!focused_)
        return;
    // Activation puts the caret at the end, so the clicked position has to be applied after it; a
    // click in a field already focused only moves the caret.
    caret_ = CaretFromPointer(e);
    RestartBlink();
    PlaceCaret();
}

bool InputField::Insert(std::string_view typed) {
    // The limit covers the whole value: with a limit of 5 and 3 characters present, pasting 4
    // inserts the first 2.
    size_t count = CountCodePoints(text_);
    std::string accepted;
    AppendAccepted(accepted, typed, count, characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0);
    if (accepted.empty())
        return false;
    text_.insert(caret_, accepted);
    caret_ += accepted.size();
    return true;
}

bool InputField::EraseBefore() {
    if (caret_ == 0)
        return false;
    const size_t from = PreviousBoundary(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    return true;
}

bool InputField::EraseAfter() {
    if (caret_ >= text_.size())
        return false;
    text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
    return true;
}

void InputField::Update() {
    if (!focused_)
        return;
    engine::Input& input = GetScene().GetInput();
    using engine::Key;
    // Each edit is its own change: a paste and a Backspace in one frame notify twice.
    auto edited = [this] {
        Refresh();
        RestartBlink();
        const std::string value = text_;
        onValueChanged.Invoke(value);
        return focused_;  // a listener may have ended the edit
    };
    // Each condition short-circuits: edited() runs only when the value really changed, and Update
    // stops as soon as a listener has ended the edit.
    if (!input.Text().empty() && Insert(input.Text()) && !edited())
        return;
    if (input.KeyPressed(Key::Backspace) && EraseBefore() && !edited())
        return;
    if (input.KeyPressed(Key::Delete) && EraseAfter() && !edited())
        return;
    const size_t caretBefore = caret_;
    if (input.KeyPressed(Key::Left))
        caret_ = PreviousBoundary(text_, caret_);
    if (input.KeyPressed(Key::Right))
        caret_ = NextBoundary(text_, caret_);
    if (input.KeyPressed(Key::Home))
        caret_ = 0;
    if (input.KeyPressed(Key::End))
        caret_ = text_.size();
    if (caret_ != caretBefore)
        RestartBlink();
    // Enter, or Escape as the phone's back key hides its keyboard, ends the edit and is used up:
    // the popup around the field does not hear it.
    for (const Key end : {Key::Return, Key::Escape}) {
        if (input.KeyPressed(end)) {
            input.UseKey(end);
            DeactivateInputField();
            return;
        }
    }
    PlaceCaret();
}

void InputField::Refresh() {
    if (textComponent)
        textComponent->text = text_;
    if (placeholder)
        placeholder->SetEnabled(text_.empty());
}

void InputField::RestartBlink() {
    if (IsActiveAndEnabled())
        blinkStart_ = GetScene().GetTime().time;
}

void InputField::EnsureCaret() {
    if (caretImage_ || !textComponent)
        return;
    // Created on first use as a child of the text, so it shares the text's local coordinates and
    // slides with it when the value scrolls.
    caretImage_ = CreateUiElement<Image>(GetScene(), "Caret", textComponent->GetRectTransform());
    caretImage_->raycastTarget = false;
    caretImage_->GetRectTransform()->SetPivot({0.5f, 0});
}

void InputField::SetScroll(float scroll) {
    if (!textComponent || scroll == scroll_)
        return;
    RectTransform* rt = textComponent->GetRectTransform();
    if (!textHomeKnown_) {
        // The unscrolled position is captured once, on the first scroll, and later positions are
        // derived from it, so repeated scrolling does not accumulate rounding errors.
        textHome_ = rt->AnchoredPosition() + Vec2{scroll_, 0};
        textHomeKnown_ = true;
    }
    scroll_ = scroll;
    rt->SetAnchoredPosition({textHome_.x - scroll_, textHome_.y});
}

void InputField::ScrollToCaret() {
    const engine::Rect r = textComponent->GetRectTransform()->LocalRect();
    // Caret positions and the rectangle are both in the text's local units. With a rectangle from
    // -100 to 100, a caret width of 4 and the caret at 150, the right limit is 96 and the scroll
    // becomes 54.
    const float caret = textComponent->CaretPosition(caret_).x;
    const float start = textComponent->CaretPosition(0).x;
    const float end = textComponent->CaretPosition(text_.size()).x;
    const float margin = caretWidth;
    float s = scroll_;
    if (caret - s > r.xMax() - margin)
        s = caret - (r.xMax() - margin);
    if (caret - s < r.x)
        s = caret - r.x;
    // No empty room at one end while text is hidden past the other.
    s = std::clamp(s, std::min(0.0f, start - r.x), std::max(0.0f, end - (r.xMax() - margin)));
    SetScroll(s);
}

void InputField::PlaceCaret() {
    EnsureCaret();
    if (!caretImage_)
        return;
    ScrollToCaret();
    // Time since the last restart, wrapped to one on-off cycle: after 1.3 seconds the phase is 0.3
    // and the caret shows, after 1.7 it is 0.7 and the caret is hidden.
    const double phase = std::fmod(GetScene().GetTime().time - blinkStart_, 2 * kCaretBlinkHalfPeriod);
    caretImage_->SetEnabled(focused_ && phase < kCaretBlinkHalfPeriod);
    caretImage_->color = caretColor;
    const Vec2 foot = textComponent->CaretPosition(caret_);
    caretImage_->GetRectTransform()->SetSizeDelta({caretWidth, textComponent->LineHeight()});
    caretImage_->GetNode().SetLocalPosition({foot.x, foot.y, 0});
}

void InputField::UpdateTextInputRect() const {
    const Canvas* canvas = CanvasAbove(GetNode());
    const auto* rt = GetNode().GetComponent<RectTransform>();
    if (!canvas || !rt)
        return;
    // Where an on-screen keyboard or an input method window should keep clear of.
    const engine::Rect world = rt->WorldRect();
    const engine::Affine2 toPixels = canvas->CanvasToPixels();
    // The top edge comes from yMax because the canvas's y axis points up while output pixels count
    // down; this keeps the height below positive.
    const Vec2 topLeft = toPixels.Apply({world.x, world.yMax()});
    const Vec2 bottomRight = toPixels.Apply({world.xMax(), world.y});
    // The canvas is laid out in output pixels; SDL wants window points, fewer on a dense display.
    float sx = 1, sy = 1;
    int windowW = 0, windowH = 0;
    if (SDL_Window* window = SDL_GetKeyboardFocus())
        SDL_GetWindowSize(window, &windowW, &windowH);
    const Vec2 screen = canvas->ScreenSize();
    if (windowW > 0 && windowH > 0 && screen.x > 0 && screen.y > 0) {
        // A canvas 2000 pixels wide in a window of 1000 points gives a factor of 0.5. Without a
        // focused window the factors stay 1.
        sx = static_cast<float>(windowW) / screen.x;
        sy = static_cast<float>(windowH) / screen.y;
    }
    SDL_Rect rect{static_cast<int>(std::lround(topLeft.x * sx)),
                  static_cast<int>(std::lround(topLeft.y * sy)),
                  static_cast<int>(std::lround((bottomRight.x - topLeft.x) * sx)),
                  static_cast<int>(std::lround((bottomRight.y - topLeft.y) * sy))};
    SDL_SetTextInputRect(&rect);
}

size_t InputField::CaretFromPointer(const PointerEvent& e) const {
    if (!textComponent)
        return text_.size();
    const Canvas* canvas = e.canvas ? e.canvas : CanvasAbove(GetNode());
    if (!canvas)
        return text_.size();
    // The text's own matrix already contains its scroll, so the click can be compared directly
    // with the caret positions.
    const Vec2 local =
        textComponent->GetNode().WorldMatrix().Inverse().Apply(canvas->PixelToCanvas(e.position));
    // The boundary nearest the tap.
    size_t best = 0;
    float bestDistance = INFINITY;
    for (size_t i = 0;; i = NextBoundary(text_, i)) {
        const float d = std::abs(textComponent->CaretPosition(i).x - local.x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
        // The end is tested after measuring, so the position behind the last character is a
        // candidate too and an empty value yields 0.
        if (i >= text_.size())
            break;
    }
    return best;
}

}  // namespace ui
