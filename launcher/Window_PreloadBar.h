#pragma once
// The loading window of the start-up chain: a progress bar with a description under it and
// a message box with a text and one or two buttons (OK, or Cancel and OK). One per process,
// as the scene object "Window_NativeLoading" made from the resource of that name (see
// NativeLoadingWindowTemplate.h); every loader fetches it with GetOrCreate, writes its
// progress and errors into it and hands it the callbacks of the buttons.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureImage.h"
#include "ui/controls/TextButton.h"
#include "ui/controls/UIViewBase.h"

class Window_PreloadBar : public engine::Behaviour {
public:
    // The bound widgets, fetched once through the window's view-binding table.
    class ViewObj {
    public:
        ViewObj() = default;
        // Fetches, in this order: "ProgressScrollbar", "BgImage", "DescText",
        // "MessageContentText", "OkTBtn", "CancelTBtn", "MessageRoot". A widget that is not
        // bound (logged by the table) stays empty.
        explicit ViewObj(UIViewBase& view);

        engine::Handle<engine::Slider> ProgressScrollbar;
        engine::Handle<engine::TextureImage> BgImage;
        engine::Handle<engine::RichTextLabel> DescText;
        engine::Handle<engine::RichTextLabel> MessageContentText;
        engine::Handle<TextButton> OkTBtn;
        engine::Handle<engine::Transform> MessageRoot;
        engine::Handle<TextButton> CancelTBtn;
    };

    Window_PreloadBar() = default;
    // A copy binds nothing and holds no callbacks: run Init on it.
    Window_PreloadBar(const Window_PreloadBar& other) : Behaviour(other) {}
    ENGINE_CLONEABLE(Window_PreloadBar)

    std::optional<ViewObj> mViewObj;
    std::function<void()> mOkDel;
    std::function<void()> mCancelDel;
    bool IsDestroy = false;
    engine::RoutineHandle mFreshCor;

    // The window: the component of the active scene object "Window_NativeLoading" (added
    // and initialised when that object lacks it), or, when there is no such object, a new
    // copy of the resource of that name with the component added and initialised.
    // std::runtime_error when the resource is missing.
    static Window_PreloadBar* GetOrCreate();
    // Binds the widgets once, hides the message box and wires the two buttons (their code
    // listeners are replaced). An operation on a widget that is not bound fails with
    // engine::EmptyHandleError.
    void Init();
    // Destroys the active scene object "Window_NativeLoading", if there is one.
    static void Destroy();

    // Sets the bar to pct (kept within the slider's range) and the description to content.
    void Fresh(float pct, const std::string& content);
    // Moves the bar from startValue to endValue over duration seconds (0 or less: 0.1 s)
    // of scaled time, showing str, then runs overCallback. A new one stops the running one,
    // whose callback then never runs. Nothing happens once the window is being destroyed.
    void Fresh(float startValue, float endValue, float duration, const std::string& str,
               std::function<void()> overCallback);
    // The routine the animated Fresh starts (not started here).
    engine::Routine FreshCor(float startValue, float endValue, float duration, std::string str,
                             std::function<void()> overCallback);

    // Opens the message box with only the OK button; the Cancel callback stays stored.
    void ShowMessage_OnlyOk(const std::string& content, std::function<void()> del);
    // Opens the message box with both buttons.
    void ShowMessage_Both(const std::string& content, std::function<void()> cancelDel, std::function<void()> okDel);
    // The buttons' click handlers: hide the box, then run the button's callback once. The
    // callback is taken out of its field before it runs, so one that opens a new message
    // keeps that message's callback.
    void BtnEvt_Ok();
    void BtnEvt_Cancel();

    // ---- What the window shows (for drawing it elsewhere and for tests); the widget
    // being unbound gives 0, "" or false.
    float ProgressValue() const;
    std::string DescriptionText() const;
    bool IsMessageShown() const;
    std::string MessageText() const;
    bool IsOkShown() const;
    bool IsCancelShown() const;
    // The labels of the buttons, "" when they have none.
    std::string OkLabel() const;
    std::string CancelLabel() const;

protected:
    void OnDestroy() override;

private:
    ViewObj& View();
};
