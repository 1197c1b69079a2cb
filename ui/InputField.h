#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "ui/PointerEvents.h"

namespace engine {
class Scene;
}

namespace ui {

class Image;
class RectTransform;
class Text;

// A single-line text entry on a node with a background Image and a child Text. A tap (or
// ActivateInputField) focuses it and turns SDL text input on; losing focus turns it off again.
// The limit and every edit count Unicode code points, so a multi-byte character is never split.
class InputField : public engine::Component, public IPointerClickHandler, public IDeselectHandler {
  public:
    // Listeners that take the field's text.
    using TextEvent = engine::Event<const std::string&>;

    TextEvent onValueChanged;  // after every edit, typed or set
    TextEvent onEndEdit;       // Return, a tap elsewhere, or DeactivateInputField

    Text* textComponent = nullptr;  // shows the value
    Text* placeholder = nullptr;    // shown while the value is empty
    int characterLimit = 0;         // code points; 0 is unlimited
    engine::Color caretColor{0.2f, 0.2f, 0.2f, 1};
    float caretWidth = 4;                                 // canvas units
    static constexpr double kCaretBlinkHalfPeriod = 0.5;  // seconds on, then as long off

    // A ready field: background (which clips), text and placeholder children, sized and centred in
    // `parent`.
    static InputField* Create(engine::Scene& scene, std::string name, RectTransform* parent,
                              engine::Vec2 size, float fontSize = 48, std::string placeholderText = {});

    RectTransform* GetRectTransform() const;

    const std::string& text() const { return text_; }
    // Cut to the limit at a character boundary; line breaks and other control characters are dropped.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // ends the edit (onEndEdit) when focused

    // The caret in characters from the start.
    size_t CaretIndex() const;
    void SetCaretIndex(size_t index);

    void Start() override;
    void Update() override;
    void OnDisable() override;  // abandons the edit without onEndEdit and stops text input
    void OnPointerClick(PointerEvent& e) override;
    void OnDeselect() override;

  private:
    bool Insert(std::string_view typed);
    bool EraseBefore();
    bool EraseAfter();
    // notify: onEndEdit and giving up the selection; a disabled field does neither.
    void EndEdit(bool notify);
    void Refresh();  // value into the Text, placeholder visibility
    void PlaceCaret();
    // Slides an overflowing value sideways so the caret stays inside the field.
    void ScrollToCaret();
    void SetScroll(float scroll);
    void EnsureCaret();
    void RestartBlink();
    void UpdateTextInputRect() const;
    size_t CaretFromPointer(const PointerEvent& e) const;

    std::string text_;
    size_t caret_ = 0;  // byte offset, always at a character boundary
    bool focused_ = false;
    double blinkStart_ = 0;
    Image* caretImage_ = nullptr;
    float scroll_ = 0;         // canvas units the text is slid left
    engine::Vec2 textHome_{};  // the text's anchored position when not scrolled
    bool textHomeKnown_ = false;
};

}  // namespace ui
