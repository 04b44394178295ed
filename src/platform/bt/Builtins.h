#pragma once
// The node types every tree file may use without registering anything:
//
//   Sequence                   children in order until one fails
//   Selector (also Fallback)   children in order until one succeeds
//   Parallel                   every child each tick; success_count / failure_count children
//                              (default: all / 1; -1 means all) decide the answer
//   Repeat num_cycles          the child N times while it succeeds (-1: forever)
//   RepeatUntilSuccess         the child until it succeeds (num_attempts: give up after N fails)
//   RepeatUntilFailure         the child until it fails, then Success
//   Inverter, ForceSuccess, ForceFailure
//   Wait seconds               game seconds (scaled), counted from the node's start
//   AlwaysSuccess, AlwaysFailure
//   SubTree ID                 another tree, inlined when the file is loaded (TreeLibrary.h)
//
// Sequences and selectors resume at their running child. The repeats start at most one new
// cycle per tick, so a child that finishes at once never spins a frame forever.
namespace sw::bt {

struct NodeType;

// Called by the registry before its first use.
void RegisterBuiltins();
void RegisterComposites();
void RegisterDecorators();
void RegisterLeaves();
// The type of the node standing for an inlined sub-tree; not found by name.
const NodeType& SubTreeNodeType();

}  // namespace sw::bt
