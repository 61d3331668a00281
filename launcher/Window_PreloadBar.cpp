/*
 * Shows the loading window: a progress bar with a line of text, and a message box with one or two
 * buttons. GetOrCreate finds the window by its object name or builds it from the template, and
 * Init must run before the display methods, which reach the widgets through View. Each message
 * stores its callbacks, and a button press hides the box and uses its callback up. One animation
 * at a time moves the bar. The reading methods at the end return empty values where View would
 * throw.
 */
#include "launcher/Window_PreloadBar.h"

#include <stdexcept>
#include <utility>

#include "launcher/MainDef.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/io/Resources.h"

Window_PreloadBar::ViewObj::ViewObj(UIViewBase& view) {
    // The strings must match the names in the template's binding table. The widgets are held by
    // handle, so one destroyed later can be noticed.
    ProgressScrollbar = engine::MakeHandle(view.GetCommon<engine::Slider>("ProgressScrollbar"));
    BgImage = engine::MakeHandle(view.GetCommon<engine::TextureImage>("BgImage"));
    DescText = engine::MakeHandle(view.GetCommon<engine::RichTextLabel>("DescText"));
    MessageContentText = engine::MakeHandle(view.GetCommon<engine::RichTextLabel>("MessageContentText"));
    OkTBtn = engine::MakeHandle(view.GetCommon<TextButton>("OkTBtn"));
    CancelTBtn = engine::MakeHandle(view.GetCommon<TextButton>("CancelTBtn"));
    MessageRoot = engine::MakeHandle(view.GetCommon<engine::Transform>("MessageRoot"));
}

Window_PreloadBar* Window_PreloadBar::GetOrCreate() {
    engine::World& world = engine::World::Require();
    if (engine::SceneObject* existing = world.Find(MainDef::NATIVE_LOADING_WIN_NAME)) {
        // An existing window is returned as it is, keeping its current message and callbacks.
        if (auto* window = existing->GetComponent<Window_PreloadBar>()) return window;
        // The loaders rely on getting a window: make the found object one.
        auto* window = existing->AddComponent<Window_PreloadBar>();
        window->Init();
        return window;
    }
    engine::SceneObject* source = engine::Resources::LoadTemplate(MainDef::NATIVE_LOADING_WIN_NAME);
    if (!source)
        throw std::runtime_error(std::string("the resource \"") + MainDef::NATIVE_LOADING_WIN_NAME + "\" is missing");
    engine::SceneObject* object = world.Instantiate(*source);
    // Lookup goes by this name: without it, the next GetOrCreate would build a second window and
    // Destroy would miss this one.
    object->SetName(MainDef::NATIVE_LOADING_WIN_NAME);
    auto* window = object->AddComponent<Window_PreloadBar>();
    window->Init();
    return window;
}

void Window_PreloadBar::Init() {
    // Widgets are looked up once, even if Init runs again.
    if (!mViewObj) {
        if (UIViewBase* view = Owner().GetComponent<UIViewBase>())
            mViewObj.emplace(*view);
        else
            mViewObj.emplace();  // every widget empty: each use fails with an error
    }
    ViewObj& v = *mViewObj;
    // The box starts hidden. With an empty ViewObj this is the first use of a widget, so Init
    // already fails here.
    v.MessageRoot->Owner().SetActive(false);
    const auto self = engine::MakeHandle(this);
    // Removing old listeners first keeps a repeated Init from running the handler twice per press.
    // The listener holds a handle, so a press after the window is gone does nothing.
    v.OkTBtn->onClick.RemoveAllListeners();
    v.OkTBtn->onClick.AddListener([self] {
        if (Window_PreloadBar* w = self.Get()) w->BtnEvt_Ok();
    });
    v.CancelTBtn->onClick.RemoveAllListeners();
    v.CancelTBtn->onClick.AddListener([self] {
        if (Window_PreloadBar* w = self.Get()) w->BtnEvt_Cancel();
    });
}

void Window_PreloadBar::Destroy() {
    // Unlike GetOrCreate, this accepts having no world, so it can be called during shutdown.
    engine::World* world = engine::World::Current();
    if (!world) return;
    if (engine::SceneObject* object = world->Find(MainDef::NATIVE_LOADING_WIN_NAME)) world->Destroy(object);
}

Window_PreloadBar::ViewObj& Window_PreloadBar::View() {
    if (!mViewObj) throw engine::EmptyHandleError("the loading window was not initialised");
    return *mViewObj;
}

void Window_PreloadBar::Fresh(float pct, const std::string& content) {
    ViewObj& v = View();
    v.ProgressScrollbar->SetValue(pct);
    v.DescText->SetText(content);
}

void Window_PreloadBar::Fresh(float startValue, float endValue, float duration, const std::string& str,
                              std::function<void()> overCallback) {
    if (IsDestroy) return;
    // Shows the start value at once, as the routine does not draw before the next frame.
    Fresh(startValue, str);
    // The earlier animation is cut off and its overCallback never runs.
    if (mFreshCor) StopRoutine(mFreshCor);
    // Prevents a division by zero; with a duration of 0 the loop would also be skipped and the end
    // value never drawn.
    if (duration <= 0) duration = 0.1f;
    mFreshCor = StartRoutine(FreshCor(startValue, endValue, duration, str, std::move(overCallback)));
}

engine::Routine Window_PreloadBar::FreshCor(float startValue, float endValue, float duration, std::string str,
                                            std::function<void()> overCallback) {
    float curTime = 0;
    while (curTime < duration) {
        co_await engine::NextFrame{};
        curTime += engine::Time::DeltaTime();
        float t = curTime / duration;
        // Caps the last step, so the bar lands exactly on t = 1 however long the frame was. From
        // 0.2 to 0.8 in 0.5 s, a frame of 0.25 s draws 0.5 and one of 0.4 s after it draws 0.8.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        Fresh(startValue + t * (endValue - startValue), str);
    }
    if (overCallback) overCallback();
}

void Window_PreloadBar::ShowMessage_OnlyOk(const std::string& content, std::function<void()> del) {
    ViewObj& v = View();
    v.OkTBtn->Owner().SetActive(true);
    v.CancelTBtn->Owner().SetActive(false);
    // Replaces the callback of a message still open, which then never runs. mCancelDel is left
    // alone, since its button is hidden.
    mOkDel = std::move(del);
    v.MessageRoot->Owner().SetActive(true);
    v.MessageContentText->SetText(content);
}

// The cancel callback comes before the OK callback; both have the same type, so the compiler will
// not notice a swap.
void Window_PreloadBar::ShowMessage_Both(const std::string& content, std::function<void()> cancelDel,
                                         std::function<void()> okDel) {
    ViewObj& v = View();
    v.OkTBtn->Owner().SetActive(true);
    v.CancelTBtn->Owner().SetActive(true);
    mOkDel = std::move(okDel);
    mCancelDel = std::move(cancelDel);
    v.MessageRoot->Owner().SetActive(true);
    v.MessageContentText->SetText(content);
}

void Window_PreloadBar::BtnEvt_Ok() {
    // The order matters: the callback may open another message. Hiding the box or clearing mOkDel
    // after the call would close that message or drop its callback.
    View().MessageRoot->Owner().SetActive(false);
    std::function<void()> del = std::exchange(mOkDel, nullptr);
    if (del) del();
}

void Window_PreloadBar::BtnEvt_Cancel() {
    View().MessageRoot->Owner().SetActive(false);
    std::function<void()> del = std::exchange(mCancelDel, nullptr);
    if (del) del();
}

void Window_PreloadBar::OnDestroy() {
    // Set before the routines stop, so that a later animated Fresh returns without starting a new
    // one.
    IsDestroy = true;
    StopAllRoutines();
}

namespace {

std::string ButtonLabel(const engine::Handle<TextButton>& button) {
    const TextButton* b = button.Get();
    if (!b) return {};
    // The button's own label handles come first, rich before plain; the child search serves
    // buttons where neither is set.
    if (const auto* rich = b->RichBtn.Get()) return rich->PlainText();
    if (const auto* plain = b->TextBtn.Get()) return plain->GetText();
    if (const auto* rich = b->Owner().GetComponentInChildren<engine::RichTextLabel>(true)) return rich->PlainText();
    if (const auto* plain = b->Owner().GetComponentInChildren<engine::TextLabel>(true)) return plain->GetText();
    return {};
}

// Tests the object's own flag, so a button can count as shown while MessageRoot is hidden.
bool Shown(const engine::Component* c) { return c && c->Owner().ActiveSelf(); }

}  // namespace

float Window_PreloadBar::ProgressValue() const {
    // Before Init, or once the slider is gone, this gives 0 instead of throwing.
    const auto* s = mViewObj ? mViewObj->ProgressScrollbar.Get() : nullptr;
    return s ? s->Value() : 0.0f;
}

std::string Window_PreloadBar::DescriptionText() const {
    const auto* t = mViewObj ? mViewObj->DescText.Get() : nullptr;
    return t ? t->GetText() : std::string();
}

bool Window_PreloadBar::IsMessageShown() const {
    const auto* root = mViewObj ? mViewObj->MessageRoot.Get() : nullptr;
    return root && root->Owner().ActiveSelf();
}

std::string Window_PreloadBar::MessageText() const {
    const auto* t = mViewObj ? mViewObj->MessageContentText.Get() : nullptr;
    return t ? t->GetText() : std::string();
}

bool Window_PreloadBar::IsOkShown() const { return mViewObj && Shown(mViewObj->OkTBtn.Get()); }
bool Window_PreloadBar::IsCancelShown() const { return mViewObj && Shown(mViewObj->CancelTBtn.Get()); }
std::string Window_PreloadBar::OkLabel() const { return mViewObj ? ButtonLabel(mViewObj->OkTBtn) : std::string(); }
std::string Window_PreloadBar::CancelLabel() const {
    return mViewObj ? ButtonLabel(mViewObj->CancelTBtn) : std::string();
}
