/*
 * Checks the bridge between C++ and Lua: hooks that look up script functions, values crossing in
 * both directions, the limits put on scripts, and classes bound for them. The `LUA_ENUM` and
 * `LUA_CLASS` blocks expose the small types declared first, and the tests then use these through
 * the `jade` table. `eval` and `errorOf` turn a script's result or failure into something to
 * compare. Globals set by one script stay visible to later ones in the same interpreter, which
 * several tests rely on between their own steps.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/events/event_mgr.h"
#include "core/lua/lua_binder.h"
#include "core/lua/lua_hook.h"
#include "core/lua/lua_mgr.h"
#include "engine/base/log.h"
#include "support/logs.h"

namespace jade {
namespace {

enum class Mood { CALM = 1, WILD = 7 };

struct Loot {
    Loot& add(int more) { return count += more, *this; }

    uint64_t id = 0;
    int count = 0;
};

// Has one member for each kind the binder must handle: static, virtual, overloaded and throwing
// functions, a plain field, an enum, a container, a callback and a signal.
struct Beast : Object {
    static inline int born = 0;

    virtual std::string cry() const { return "..."; }
    int feed(int portions, int size) { return weight += portions * size; }
    void rename(const std::string& first) { name = first; }
    void rename(const std::string& first, std::string_view last) { name = first + std::string(last); }
    void fail() { throw Error("no teeth"); }

    std::string name;
    int weight = 0;
    Mood mood = Mood::CALM;
    std::map<int, std::string> tricks{{3, "sit"}};
    Callback<int(int)> judge;
    Signal<int> onHurt;
};

struct Fox final : Beast {
    std::string cry() const override { return "yip"; }
};

// Yields just the first result, so an expression such as `pcall(...)`, which returns a flag and a
// message, compares as its flag.
Value eval(const std::string& expression) {
    return LuaMgr::DoString("return " + expression).at(0);
}

std::string errorOf(const std::string& script) {
    try {
        LuaMgr::DoString(script);
    } catch (const Error& error) {
        return error.what();
    }
    // A plain text instead of an exception, so that a missing error shows up as a failed search
    // with a readable message.
    return "no error";
}

}  // namespace

LUA_ENUM(Mood) {
    LUA_CONSTANT(WILD);
}

LUA_CLASS(Loot) {
    type.constructor<>();
    LUA_MEMBER(id);
    // Scripts can read the count, but assigning it fails as if the field did not exist.
    LUA_READONLY(count);
    LUA_MEMBER(add);
}

LUA_CLASS(Beast) {
    LUA_MEMBER(born);
    LUA_MEMBER(cry);
    // The default fills the last parameter, `size`: `fox:feed(2)` adds 2 * 10 = 20.
    LUA_MEMBER(feed).defaults(10);
    LUA_OVERLOAD(rename, const std::string&);
    LUA_OVERLOAD(rename, const std::string&, std::string_view);
    LUA_MEMBER(fail);
    LUA_MEMBER(name);
    LUA_MEMBER(mood);
    LUA_MEMBER(tricks);
    LUA_MEMBER(judge);
    LUA_MEMBER(onHurt);
}

TEST(LuaHook, IsSoughtUntilFoundAndThenKept) {
    const LuaHook hook("shop.prices.of");
    EXPECT_FALSE(hook);
    // The path now runs into a number halfway, which must count as not found and give the
    // fallback, not raise an error.
    LuaMgr::DoString("shop = 5");
    EXPECT_EQ(hook.ask(-1, 2), -1);
    // Given an environment, the hook looks its function up at once; `once` therefore stays empty
    // although the function appears later.
    const LuaHook once(LuaMgr::GetEnv(), "shop.prices.of");

    LuaMgr::DoString("shop = {prices = {of = function(n) return n * 3, 'gold' end}}");
    EXPECT_EQ(hook.ask(-1, 2), 6);
    EXPECT_FALSE(once);
    // `hook` has found the function by now and keeps it, so removing the table changes nothing.
    // `results` returns both values, 4 * 3 = 12 and the text, where `ask` takes the first.
    LuaMgr::DoString("shop = nil");
    EXPECT_EQ(hook.results(4), (ValueList{12, "gold"}));
    EXPECT_TRUE(hook.ask(true, 4)) << "a number is no answer to a yes-or-no question";
}

TEST(LuaHook, ReportsAnErrorWithItsNameAndGivesTheFallback) {
    // The `1 +` matters: a bare `return endless()` would be a tail call, which uses no stack in
    // Lua and would loop for ever.
    LuaMgr::DoString("function broken() error('oops') end  function endless() return 1 + endless() end");
    EXPECT_EQ(LuaHook("broken").ask(7), 7);
    EXPECT_TRUE(test::faulted("Lua hook broken"));
    EXPECT_TRUE(test::logged("chunk:1: oops"));
    LuaHook("endless")();
    EXPECT_TRUE(test::faulted("stack overflow"));
}

TEST(Lua, ValuesCrossBothWays) {
    LuaMgr::DoString("function echo(...) return ... end");
    // The length 5 is three bytes for the character, the zero byte and `x`; without it the text
    // would end at the zero. The null inside the list checks that a gap does not shorten it.
    const ValueList plain{{}, true, -5, 2.5, std::string("剑\0x", 5), Value::list(1, nullptr, Value::list("a"))};
    EXPECT_EQ(LuaHook("echo").invoke(plain), plain);
    // This is above the largest signed 64-bit integer, which is what a Lua integer holds, so it
    // must come back with all its bits.
    EXPECT_EQ(LuaHook("echo").ask<uint64_t>(0, 0xFFFF'FFFF'FFFF'FFFEu), 0xFFFF'FFFF'FFFF'FFFEu);

    // A key that spells a number in its usual form becomes that number, while `007` stays text,
    // since 7 would not turn back into it.
    LuaMgr::GetEnv()->set("row", Row::of({{"id", 4}, {"100", "a"}, {"007", "b"}}));
    EXPECT_EQ(eval("row.id .. row[100] .. row['007']"), "4ab");
    EXPECT_EQ(eval("row").as<Ref<Row>>()->get("100"), "a");

    LuaMgr::DoString("module = {run = print}  ring = {}  ring.next = ring");
    LuaMgr::GetEnv()->set("again", eval("module"));
    EXPECT_EQ(eval("again == module"), true) << "a table with behaviour keeps its identity";
    // A table that contains itself cannot be copied to the end, so the inner one comes out as a
    // `LuaTable`.
    EXPECT_TRUE(eval("ring").as<Ref<Row>>()->get("next").objectIf<LuaTable>());
}

TEST(Lua, ScriptsReachNoFilesProcessesOrBytecode) {
    // For the dotted names `os` and `string` must still exist: indexing a missing table would
    // throw in `eval` instead of giving null. The last entry reaches for the function through the
    // metatable of strings.
    for (const char* name : {"io", "package", "require", "debug", "dofile", "loadfile", "os.execute", "os.remove",
                             "os.exit", "os.getenv", "string.dump", "('').dump"}) {
        EXPECT_TRUE(eval(name).isNull()) << name;
    }
    // Lua recognises precompiled chunks by these leading bytes. The next check asks `load` for
    // binary mode outright, which must not help.
    EXPECT_NE(errorOf("\x1bLua").find("binary chunk"), std::string::npos);
    EXPECT_NE(errorOf("assert(load('\\27Lua', 'x', 'b'))").find("binary chunk"), std::string::npos);
    EXPECT_EQ(eval("load('return math.abs(-3)')()"), 3);
    // `getmetatable` gives a text in place of the table, so scripts cannot alter how bound types
    // behave.
    EXPECT_EQ(eval("type(getmetatable(jade.Vec2(1, 2)))"), "string");
}

TEST(Lua, AScopeKeepsItsDefinitionsAndAnotherInterpreterItsGlobals) {
    LuaMgr::DoString("shared = 1  function twice(n) return 2 * n end");
    const Ref<LuaTable> scope = LuaMgr::luaEnv().newScope();
    // Reads fall through to the globals, giving 1 + 1 = 2, but the assignment lands in `scope`.
    LuaMgr::luaEnv().run("own = shared + 1", "scoped", scope);
    EXPECT_EQ(scope->get("own"), 2);
    EXPECT_TRUE(eval("own").isNull());

    Ref<LuaEnv> other = make<LuaEnv>();
    other->globals()->set("borrowed", eval("twice"));
    const ValueList results = other->run("return shared, borrowed(4), print", "other");
    EXPECT_TRUE(results[0].isNull());
    EXPECT_EQ(results[1], 8);
    // The last result is a function of the interpreter that goes away here; calling it must throw,
    // not touch what is gone.
    other.reset();
    EXPECT_THROW(results[2].as<Ref<Function>>()->call(), Error);
}

TEST(LuaBinder, ExposesEveryKindOfMember) {
    // `Fox` has no binding of its own, so its object is reached through that of `Beast`, and `cry`
    // still runs the override.
    const Ref<Fox> fox = make<Fox>();
    LuaMgr::GetEnv()->set("fox", fox);
    LuaMgr::DoString(R"(
        jade.Beast.born = 3
        fox.mood = jade.Mood.WILD
        fox:rename('Red', 'tail')
        fox.judge = function(n) return n + 1 end
        fox:onHurt(function(n) hurt = n end)
    )");
    EXPECT_EQ(Beast::born, 3);
    EXPECT_EQ(fox->mood, Mood::WILD);
    EXPECT_EQ(fox->judge(4), 5);
    fox->onHurt(9);
    // The arguments are evaluated in order and the weight adds up: 2 * 10 = 20, then 1 * 5 more
    // makes 25.
    EXPECT_EQ(eval("table.concat({fox:cry(), fox.name, fox:feed(2), fox:feed(1, 5), fox.tricks[3], hurt}, ' ')"),
              "yip Redtail 20 25 sit 9");

    // `add` returns a reference, and the count of 5 proves that the chain works on one object; a
    // copy handed on would leave `loot` at 2.
    LuaMgr::DoString("loot = jade.Loot()  loot.id = 8  loot:add(2):add(3)");
    EXPECT_EQ(eval("loot").as<Loot>().count, 5);
    EXPECT_EQ(eval("2 * jade.Vec3(1, 2) + jade.Vec3(0, 0, 1) == jade.Vec3(2, 4, 1)"), true);
}

TEST(LuaBinder, MisuseIsAnErrorOfTheScript) {
    LuaMgr::GetEnv()->set("fox", make<Fox>());
    // Each message must name the member or the type at fault. `fox.cry()` and `jade.Beast.name`
    // both lack an object, hence the null.
    const std::pair<const char*, const char*> cases[] = {
        {"fox:feed('a')", "feed: expected an integer, got text"},
        {"fox.feed(jade.Loot(), 1)", "got Loot"},
        {"fox.cry()", "got null"},
        {"fox:fail()", "chunk:1: fail: no teeth"},
        {"fox.wings = 2", "no field 'wings'"},
        {"jade.Loot().count = 2", "no field 'count'"},
        {"return jade.Beast.name", "got null"},
        {"jade.Beast()", "cannot make a Beast"},
    };
    for (const auto& [script, error] : cases)
        EXPECT_NE(errorOf(script).find(error), std::string::npos) << errorOf(script);
    EXPECT_EQ(eval("pcall(fox.fail, fox)"), false);
}

TEST(LuaBinder, AScriptHoldsAnObjectButNotItsNextLife) {
    Ref<Fox> fox = make<Fox>();
    LuaMgr::GetEnv()->set("first", fox);
    LuaMgr::GetEnv()->set("same", fox);
    fox->retire();
    // The object stays at its address but begins a new life. Both older script values belong to
    // the former one, so they equal each other, differ from `second` and can no longer be called.
    fox->revive();
    LuaMgr::GetEnv()->set("second", fox);
    EXPECT_EQ(eval("first == same and first ~= second and not jade.isAlive(first)"), true);
    EXPECT_NE(errorOf("first:cry()").find("is gone"), std::string::npos);

    const Handle<Fox> watched = fox;
    fox.reset();
    EXPECT_EQ(eval("second:cry()"), "yip");
    // One nil serves all three names, as Lua fills missing values with nil. Until the collection
    // below, the script's reference alone keeps the fox alive.
    LuaMgr::DoString("first, same, second = nil");
    LuaMgr::luaEnv().collect();
    EXPECT_FALSE(watched);
}

TEST(LuaBinder, ScriptsListenAndRaiseOnTheBusAlsoFromCoroutines) {
    // The script fetches this bus as `jade.EventMgr.instance`, so it must exist before the script
    // runs.
    const Ref<EventMgr> bus = make<EventMgr>();
    LuaMgr::DoString(R"(
        bus, heard = jade.EventMgr.instance, ''
        function hear(id, name) heard = heard .. id .. tostring(name) end
        bus:listenLua('gain', hear)
        coroutine.wrap(function() bus:dispatch('gain', 1, nil) end)()
    )");
    bus->dispatch(Event<int, std::string>{"gain"}, 2, "sword");
    // Cancelling goes by the same function value that was registered; the third event is then not
    // heard.
    EXPECT_EQ(eval("bus:cancelLua('gain', hear)"), true);
    bus->dispatch(Event<int, std::string>{"gain"}, 3, "shield");
    EXPECT_EQ(eval("heard"), "1nil2sword");
}

}  // namespace jade
