// Drives the world and a naive model of it with the same random operations.

#include <map>
#include <optional>

#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

// Ties an entity to its row in the model, since entity handles mean nothing there.
struct Id {
    int value = 0;
};
struct Name {
    std::string text;  // Long enough to allocate, so that a bad move or a missed destructor shows.
};
struct Marked {};
struct Item {
    // Kept small, so that a row's third item already exceeds it.
    static constexpr int inlineCapacity = 2;
    int value = 0;
};

// What one entity should hold. An absent name means that the component is missing, which differs
// from an empty text.
struct Row {
    std::optional<std::string> name;
    bool marked = false;
    bool disabled = false;
    std::vector<int> items;

    bool operator==(const Row&) const = default;
};
using Model = std::map<int, Row>;

// Count must stay last, because Play uses it as the bound when it draws a kind.
enum class Kind { Create, Copy, Destroy, Rename, Unname, Mark, Append, Disable, Enable, Count };

struct Operation {
    Kind kind;
    int target;  ///< May be gone by the time the operation applies.
    int fresh;   ///< An id that nothing has yet.

    // Forty characters are more than the usual standard libraries store inside the string itself.
    std::string Text() const { return std::string(40, 'x') + std::to_string(fresh); }
};

// Defines the expected outcome: an operation whose target is gone does nothing, so playback has to
// skip it as well.
void Apply(Model& model, const Operation& op) {
    if (op.kind == Kind::Create) model[op.fresh] = {};
    // Must come before the lookup below, because operator[] would bring a missing row back.
    if (op.kind == Kind::Create || !model.contains(op.target)) return;
    Row& row = model[op.target];
    switch (op.kind) {
        // Inserting into a std::map moves no other row, so the reference stays valid while the
        // copy is made.
        case Kind::Copy: model[op.fresh] = row; break;
        case Kind::Destroy: model.erase(op.target); break;
        case Kind::Rename: row.name = op.Text(); break;
        case Kind::Unname: row.name.reset(); break;
        case Kind::Mark: row.marked = true; break;
        case Kind::Append: row.items.push_back(op.fresh); break;
        default: row.disabled = op.kind == Kind::Disable;
    }
}

// Has to mean the same as Apply, kind for kind, or the two sides drift apart.
void Record(CommandWriter commands, const Operation& op, Entity target) {
    switch (op.kind) {
        case Kind::Create: commands.Create(Id{op.fresh}, DynamicBuffer<Item>{}); break;
        // The copy brings its source's Id along, so a fresh one is set on the placeholder before
        // the entity exists.
        case Kind::Copy: commands.Set(commands.Instantiate(target), Id{op.fresh}); break;
        case Kind::Destroy: commands.Destroy(target); break;
        case Kind::Rename: commands.Add(target, Name{op.Text()}); break;
        case Kind::Unname: commands.Remove<Name>(target); break;
        case Kind::Mark: commands.Add<Marked>(target); break;
        case Kind::Append: commands.AppendToBuffer(target, Item{op.fresh}); break;
        case Kind::Disable: commands.Add<Disabled>(target); break;
        default: commands.Remove<Disabled>(target);
    }
}

/// Checks every round against the model, and returns the entities in query order at the end.
std::vector<Entity> Play(int workers) {
    Jobs::SetWorkerCount(workers);
    Jobs::SetAlwaysFork(true);
    World world;
    Model model;
    std::map<int, Entity> entityOf;  // Keeps stale ids on purpose.
    // Disabled entities are included here because the model keeps their rows too.
    Query<const Id, const Name*, const DynamicBuffer<Item>> everything = QueryFilter(world).Including<Disabled>();
    EntityQuery enabledMarked = QueryFilter(world).With<Marked>();
    // The fixed seed gives both calls of Play the same operations, which makes their results
    // comparable.
    Random random(7);
    int nextId = 0;

    for (int round = 0; round < 300; ++round) {
        std::vector<Operation> operations;
        std::vector<Entity> targets;
        // Fixed for the round, so no target is an entity that this round creates and playback has
        // yet to make.
        const int known = nextId;
        for (int count = random.NextInt(1, 60); count > 0; --count) {
            const auto kind = static_cast<Kind>(random.NextInt(static_cast<int>(Kind::Count)));
            const bool makes = kind == Kind::Create || kind == Kind::Copy;
            // Picks from the latest ids: with 200 known, a draw of 10 gives 189. In the first
            // round the target is negative and matches nothing. Operations that make no entity
            // carry the round number in fresh as their payload.
            operations.push_back({kind, known - 1 - random.NextInt(std::min(known, 80)), makes ? nextId++ : round});
            targets.push_back(entityOf[operations.back().target]);
            Apply(model, operations.back());
        }

        const ParallelWriter commands = world.endSimulation.CreateParallelWriter();
        Jobs::ParallelFor(static_cast<int>(operations.size()), 1, [&](int begin, int end) {
            // Records backwards and on several workers, while the model applied the operations
            // forwards. The index given to At must restore that order in playback.
            for (int i = end - 1; i >= begin; --i) Record(commands.At(i), operations[i], targets[i]);
        });
        world.endSimulation.Playback(world);

        Model seen;
        everything.ForEach([&](Entity entity, const Id& id, const Name* name, const DynamicBuffer<Item>& items) {
            // Learns the handles of new entities; ids that were not seen keep their old handle.
            entityOf[id.value] = entity;
            Row& row = seen[id.value] = {.marked = world.Has<Marked>(entity), .disabled = world.Has<Disabled>(entity)};
            if (name) row.name = name->text;
            for (const Item& item : items) row.items.push_back(item.value);
        });
        EXPECT_TRUE(seen == model) << "round " << round;
        // Catches entities that lack an Id or a buffer, which the query above would miss.
        EXPECT_EQ(world.EntityCount(), std::ssize(model));
        EXPECT_EQ(enabledMarked.Count(), std::ranges::count_if(model, [](const auto& entry) {
                      return entry.second.marked && !entry.second.disabled;
                  }));
    }
    // Guards against a run in which nearly everything died and the comparisons proved little.
    EXPECT_GT(model.size(), 100u);
    const auto order = everything.Entities();
    // Copies the entities out, since the world ends with this function.
    return {order.begin(), order.end()};
}

using WorldModelTest = EngineTest;

TEST_F(WorldModelTest, AgreesWithTheModelAndGivesTheSameEntitiesForAnyNumberOfWorkers) {
    // Compares the handles and their order, not just the contents.
    EXPECT_EQ(Play(1), Play(8));
}

}  // namespace
}  // namespace Ember
