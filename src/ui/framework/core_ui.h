#pragma once

#include "assets/ui_resource.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/time/timer_mgr.h"
#include "widgets/fields.h"

namespace jade {

class LuaHook;
class Panel;
class Sprite;
struct UIScript;

enum class UIState { NONE, INIT, LOADING, READY, HIDE, CLOSED, DISPOSED };

/// Decides the range of depths that a piece is drawn in. The node that it hangs from is its `parent`.
enum class GAME_UILAYER { GameActorUI, GameFightUI, GameFixedUI, GameDialogUI, GameMessageUI };

/// One piece of UI: a panel, a tab page, a tip, a part of the main screen; through `DialogBase`, a dialog. See "Adding
/// a panel" in CONTRIBUTING.md. Most derive from `PanelOf`.
///
/// The first `Open` loads the layout, then runs `beforeUIReady`, `onUIReady`, `onOpened` and `delaySetPosition`.
/// `Close` hides the piece and keeps the layout, so that a later `Open` runs only the last two. `Dispose` ends its
/// life: its handles go dead, and with them all callbacks that it owns. A hook that throws is reported, and the next
/// one runs; a hook may close the piece. After `Close` and `Dispose` the object stays in memory until the next frame.
class CoreUI : public Object {
public:
    /// Turns a model to face the viewer.
    static constexpr Vec3 UI_ROTATION{0, 180, 0};
    static constexpr auto UI_BASE = "ui/";

    // Settings, for `init`.

    GAME_UILAYER parentLayer = GAME_UILAYER::GameDialogUI;
    /// A question on the dialogs' layer that waits for its answer. A dialog or panel opened after it there, as a
    /// reconnect opens again the dialog that it closed, or a story's talk that opens by itself, would cover it and
    /// keep it waiting out of sight, with the models that it hides: so it goes back above each of them.
    bool staysAboveDialogs = false;
    /// While open: takes its depths again, above all that opened on its layer since. It closes nothing.
    void raise();
    /// Where the layout is put; under `GameMain::GameDialogUI` when null.
    Handle<Node> parent;
    /// When not 0, the id under which the piece's script is looked for, in place of `funID`.
    int originalFunID = 0;
    /// Two open panels that both have a mask close each other unless one mask contains the other.
    int flag1 = 0;
    int flag2 = 0;
    /// Loads the atlas "ui/LAYOUT-res", where the content has one, for as long as the piece is open.
    bool isNeedAtlas = false;
    /// Spreads the first opening over three timer steps, and stays hidden until the last.
    bool isNeedDelayOpen = true;
    /// Whether a dialog plays its sounds.
    bool isNeedPlaySound = true;
    /// Takes its script from `GetLuaScript` alone, rather than from the content.
    bool isTestLua = false;
    /// Has no class of its own and does only what its script does: it opens only with its script.
    bool livesByItsScript = false;
    /// Every `Close` ends in `Dispose`.
    bool disposesOnClose = false;
    /// The models that stand over widgets would show through this piece, so they are not drawn while it is open.
    bool coversModels = false;
    /// The outcome of a fight or a run, a panel of the goods just gained, or the announcement of a function just
    /// opened, standing over the main screen until it is tapped away or done: the notices that would lie over it wait
    /// while one is open.
    bool isResult = false;

    // State

    /// The root of the layout; null before it has loaded, and after `Dispose`.
    Ref<Node> displayObject;
    /// What the last `Open` or `Reopen` was given.
    Value data;
    int funID = 0;
    UIState state = UIState::INIT;
    /// Laid out, and in the manager's open lists.
    bool isOpened = false;
    /// Open, or loading or laying out on its way to be.
    bool opensOrIsOpen() const { return state == UIState::LOADING || state == UIState::READY || isOpened; }
    /// Of the layout's root widget.
    int width = 0;
    int height = 0;
    /// The highest depth that the piece has had; the next piece on its layer starts from there.
    int maxOriginLayer = 0;
    /// Its own atlas, if any, and all that it binds by name, those of its parent piece too.
    Ref<Atlas> atlas;
    AtlasMap atlasDictionary;

    CoreUI();
    CoreUI(const CoreUI&) = delete;
    ~CoreUI() override;

    /// Enters the piece in the manager's registry, and lends it the atlases of `parentUI`, which may be null.
    virtual void Init(int id, const Ref<Node>& parentNode, const Ref<CoreUI>& parentUI);
    /// A piece that is loading or open only takes the two values.
    virtual void Open(const Value& param = {}, int id = 0);
    /// Takes the two values and, when the piece is showing, runs `reopen`.
    virtual void Reopen(const Value& param, int id);
    virtual void Close();
    /// Does not leave the open lists: close first.
    virtual void Dispose();
    void CloseAndDispose();
    /// Hides or shows a piece that stays open.
    void SetActive(bool value);

    virtual bool isNeedMaskPanel() const { return false; }
    /// Ends the piece, without the hooks that count on its layout, when the layout or the node that it was to hang
    /// under has been destroyed with another piece's; false when it has not. Such a piece could never show again,
    /// so each step of its opening asks, and the registry makes a new one in its place.
    bool endIfItLostItsPlace();
    const Ref<Node>& GetDisplayObject() const { return displayObject; }

    /// Moves the layout's top-left corner within its parent; without arguments, centres the layout there.
    void setPosition(float x, float y);
    void setPosition();

    /// Has the sprites of a cell bound to the piece's atlases at each opening, like those of the layout itself.
    void AddUISprites(const Ref<Node>& go);
    /// For the script's "luaMainLoaded": takes a further atlas from the bundle of the piece's own. Null elsewhere.
    Ref<Atlas> GetAtlas(std::string_view name);

    /// The position under `GameMain::RootUIActor` at which a model, kept at the depth of the world point
    /// `positionRole`, shows over the world point `positionUI` of a widget.
    static Vec3 GetCamera3DPosition(Vec3 positionRole, Vec3 positionUI);

protected:
    /// Right after construction: the place for the settings.
    virtual void init() {}
    /// The layout's name.
    virtual std::string getUIResource() = 0;
    /// Once, when the layout is under its parent.
    virtual void beforeUIReady() {}
    /// Once, before the piece takes its depths and is centred: the place to connect buttons.
    virtual void onUIReady() {}
    /// At every opening.
    virtual void beforeOnOpend() {}
    virtual void onOpened() {}
    /// One timer step after every opening, as the piece shows.
    virtual void delaySetPosition() {}
    virtual void reopen() {}
    virtual void onActive(bool /*value*/) {}
    /// At every close, and at disposal, of a piece whose `onUIReady` has run: these may count on the layout.
    virtual void onClosed() {}
    virtual void onDisposed() {}

    /// Closes the panels that exclude this one, takes depths above all on its layer, and enters the open lists.
    virtual void setLayer();
    /// The script's text in a finished load; `task` is null when `isTestLua` is set.
    virtual std::optional<std::string> GetLuaScript(const LoadTask* task);
    /// The layout's name in its bundle.
    virtual std::string getTemplateName(const LoadTask& task);

    /// Turns a method or a lambda into a callback of any signature that runs only until the piece is closed:
    /// `countdown_.setInterval(whileOpen(&Foo::tick), 1000)`.
    template <class F>
    auto whileOpen(F function) {
        return Owned<decltype(onThis(std::move(function)))>{opening(), onThis(std::move(function))};
    }
    /// Listens until the piece is closed, so call it from `onOpened`. To listen until it is disposed, closed or not,
    /// go to the bus with `this` as the owner.
    template <class... Args, class F>
    void listenWhileOpen(Event<Args...> event, F handler) {
        GameMain::evtMgr->listen(event, opening(), onThis(std::move(handler)));
    }
    /// A tip opened over a dialog goes with the last dialog, as they all close by themselves when the hero leaves a
    /// dungeon; one opened over the main screen stays. Call it from `onOpened`.
    void closeWithTheDialogs();
    /// Timers, in milliseconds, that end when the piece is closed.
    template <class F>
    void after(int delay, F handler) {
        GameMain::timerMgr->setTimeout(whileOpen(std::move(handler)), delay);
    }
    template <class F>
    void every(int period, F handler) {
        GameMain::timerMgr->setInterval(whileOpen(std::move(handler)), period);
    }

    void constructed() override { init(); }
    /// Binds the typed fields, before any hook.
    virtual void bindLayout() {}
    /// Its layout has failed to load; or it was closed first, and is about to be disposed without its own `Dispose`.
    virtual void onAbandoned() {}
    /// The first layout that `JADE_FIELDS` names for these fields.
    static std::string layoutOf(Ref<Fields> (*create)());

private:
    /// The owner of the callbacks of one opening, or of one load. It keeps the piece alive until it is ended.
    struct Stretch final : Object {
        explicit Stretch(CoreUI* owner) : piece(owner) {}
        Ref<CoreUI> piece;
    };
    using LoadStep = void (CoreUI::*)(LoadTask&);

    /// Puts its panels just above the other pieces on its layer.
    void takeTopDepths();

    template <class F>
    struct Owned {
        template <class Signature>
        operator Callback<Signature>() const {
            return {owner, function};
        }

        Object* owner;
        F function;
    };

    template <class F>
    static F onThis(F lambda) {
        return lambda;
    }
    template <class Self, class R, class... Params>
    auto onThis(R (Self::*method)(Params...)) {
        return [self = static_cast<Self*>(this), method](Params... args) { return (self->*method)(args...); };
    }

    Object* opening();
    static void end(Ref<Stretch>& stretch);

    // core_ui_loading.cpp
    void doLoad();
    void request(const std::string& folder, const std::string& name, bool isText, LoadStep next);
    bool hasOwnAtlas() const;
    bool stopsLoading();
    void bindScript(const std::optional<std::string>& text, const std::string& name);
    void loadAtlasOrLayout();
    void takeAtlas(LoadTask& task);
    void onLuaLoaded(LoadTask& task);
    void onAtlasLoaded(LoadTask& task);
    void onAtlasLoadedForOpen(LoadTask& task);
    void onUILoaded(LoadTask& task);
    bool instantiate(const Ref<Node>& layout);
    void giveUp();
    void abandon();
    bool lostItsPlace() const;

    // core_ui.cpp
    void runHook(void (CoreUI::*hook)(), const char* name);
    void runScriptOr(const LuaHook& script, void (CoreUI::*hook)(), const char* name);
    void beginShowing();
    void showAgain();
    bool becomeReady();
    void runOpenedHooks();
    void showFinally();
    void SetAtlasForOpen();
    void releaseAtlas();

    std::string uiResource_;
    std::unique_ptr<UIScript> script_;
    std::vector<Handle<Sprite>> uiSprites_;
    std::vector<Handle<Panel>> panels_;
    Handle<LoadTask> atlasTask_;
    Ref<Stretch> opening_;
    Ref<Stretch> loading_;
    /// Whether `onUIReady` has run.
    bool ready_ = false;
};

/// A piece whose widgets are bound to `fields` before its first hook. Its layout is the one that `JADE_FIELDS` names.
template <class F, class Base = CoreUI>
class PanelOf : public Base {
public:
    /// Null until the layout has loaded; still safe to use after `Dispose`.
    Ref<F> fields;

protected:
    std::string getUIResource() override { return CoreUI::layoutOf(&createFields<F>); }
    void bindLayout() final { fields = bindFields<F>(this->displayObject); }
};

/// A second base for a tip or box of which there is one at a time, opened directly rather than by a function id.
template <class T>
class SingleUI {
public:
    /// Makes a new one when there is none, or the last was disposed.
    static Ref<T> instance() {
        if (!existing()) instance_ = make<T>();
        return instance_;
    }
    static Ref<T> Instance() { return instance(); }
    /// Null when there is none.
    static Ref<T> existing() { return instance_ && instance_->alive() ? instance_ : nullptr; }
    /// Null unless it is open.
    static Ref<T> opened() { return existing() && instance_->isOpened ? instance_ : nullptr; }

private:
    static inline Ref<T> instance_;
};

}  // namespace jade
