#!/usr/bin/env python3
"""Packs a copy of the sample with one of an author's mistakes in its tables, quests or conversations, and expects it
refused at its line with what to do and nothing else; and packs the sample itself with nothing said: mistakes.py
SOURCE_FOLDER BUILD_FOLDER"""
import shutil
import sys
import tempfile
from pathlib import Path

from places import pack, pack_each

SAMPLE = Path(__file__).parents[2] / "sample"
TWICE = "; give one of them another id"

HONEY = ("tables/questTasks.yaml", "taskGatherResource: {resourceId: 2,", "taskGatherResource: {resourceId: 11,")
HONEY_GROUP = "spawnResetTime: 30\n    gatherItem: [{resourceId: 11"
NEVER_GATHERED = ("tables/gatherGroups.yaml:{}: questType 2 can never be finished: quest 2 has task 201, which gathers "
                  "resourceType 11 (honey), which no gather group ever puts on a spot: gatherGroupType 6 {}")
HIDDEN = ('is hidden at every time of day at which it fills, as its hideOnDaytimeIds are "{0}"; take {1} out of '
          'hideOnDaytimeIds, so that the group shows at that time')

HONEY_SPOTS = "availableSpots: 3\n    iDailyRespawnMin: 3\n    iDailyRespawnMax: 3\n    spawnResetTime: 30"
NO_HONEY = ("tables/gatherGroups.yaml", "gatherItem: [{resourceId: 11,", "gatherItem: [{resourceId: 10,")
NOWHERE = ("tables/questTasks.yaml:27: questType 6 can never be finished: quest 6 has task 602, which asks the player to "
           "have resourceType 11 (honey), which nothing in play ever gives: no gather group, field, well, merchant, "
           "treasure, quest, level-up or starting item; give it as a reward, sell it at a merchant or let a gather "
           "group yield it, or ask for another resource")
GATE_END = "  - SetActorStateNode: {InFaceState: Concerned}\n  - SayNode: texts#talk.forester.gate.7\n"
COMPLETE_601 = "  - CompleteQuestTaskConversationNode:\n      InQuestTask: presentation/quests#task601\n"
WELL_DONE = ("  - CompleteQuestTaskConversationNode:\n      InQuestTask: presentation/quests#task503\n"
             "      OutQuestCompleted: $quest\n      else: [SayNode: texts#talk.tryAgain, Finish: false]\n"
             "  - ShowQuestRewardDialogNode: {InQuest: $quest}\n")

COMPLETE_101 = ("  - CompleteQuestTaskConversationNode:\n      InQuestTask: presentation/quests#task101\n"
                "      else: [SayNode: texts#talk.tryAgain, Finish: false]\n")
UNOFFERED = ("this node asks the server to complete questTaskType {0} (tables/questTasks.yaml:{1}), but it plays "
             "within conversations/gardener/{2}, which no task offers, so it plays whatever the quest's task is, and "
             "the server refuses it while that is another, so the character loses its thread for ever; move this node "
             "to conversations/gardener/{3}, which presentation/quests#task{4} offers")

GATE_BEFORE = "  - CompleteQuestTaskConversationNode:\n      InQuestTask: presentation/quests#task601\n"
GATE_CHOICES = ("gate.4, _state: Sad}}\n        - - SayNode: {actor: Player, _statement: texts#talk.forester.gate.3}\n"
                "          - SetActorStateNode: {InFaceState: Concerned}\n"
                "          - SayNode: {_statement: {_key: texts#talk.forester.gate.5, _state: Concerned}}\n")
UNREACHED = ("no way through this conversation reaches this node, as each finishes it before, such as at "
             "conversations/forester/{0}, so it never {1} questTaskType {2} (tables/questTasks.yaml:{3}); take that "
             "Finish out, or let a way go on to this node")

HIDE_AT_601 = ("Indicator: New\n    _internalState: {TypeOfQuest: TalkToNpc, CanBeCompletedViaCompleteQuestTaskMessage: "
               "true}\n\n  task602")
ELSEWHERE = ("this conversation is offered while questTaskType 603 (tables/questTasks.yaml:28) is the quest's task "
             "(presentation/quests.yaml:351), but it {} questTaskType 601, which the server refuses then, so the "
             "character loses its thread for ever; name presentation/quests#task603 here")

NOTHING = ("this object is scaled to nothing along {}, so neither it nor what lies below it can be seen or tapped; "
           "give each axis a scale above 0")

UNFILLED = ("the text '{0}' has the placeholder {{{1}}}, but the game shows it as {2}, so the player sees \"{{{1}}}\" as "
            "written; write what it stands for in the text")

BELL = (SAMPLE / "conversations/gardener/bell.yaml").read_text()

LONG = ("It is for the silver bell that rang over the lake every evening before it fell silent, and the whole village "
        "has waited for somebody to bring it back home, so please let me through!")

MUSHROOMS = "    spawnResetTime: 60\n    requirements: {stickerId: 4}"
UNPAID = ("which nothing in play ever gives: no gather group that fills, field, well, merchant, treasure, quest, level-up "
          "or starting item; give it as a reward, sell it at a merchant or let a gather group yield it, or ask for "
          "another resource there")
MEETS = ("The model of the gather spot 101 of group 1 here meets the collider of {}, and a tap acts on the one that it "
         "meets first, so that one of them takes the other's taps; move the spot away until their colliders no longer "
         "meet")
BROKEN = LONG[:110] + "\\n" + LONG[110:-1] + ", now and for ever, I beg you!"
CARROT_REWARD = "    reward: [{resourceId: 5, amount: 3}]  # carrotSeeds"
SUB = "  - SubConversationTree: {{_conversation: !guid conversations/{}}}\n"
BYE_START = "  - SetActorStateNode: {InFaceState: Happy}\n"
CHAT_START = "  - SayNode: {_statement: {_key: texts#talk.merchant.chat.1, _state: Talking2}}\n"
AGAIN = ("every way through conversations/merchant/bye comes here, where it plays {}, so the talk starts over for ever "
         "and only the close button ends it; let a way end the conversation without coming back to it, or play "
         "another conversation here")
GATE_ANSWERS = "        - texts#talk.forester.gate.2\n        - texts#talk.forester.gate.3\n"
BELL_NO = ("        - - SetActorStateNode: {InFaceState: Angry}\n"
           "          - SayNode: {_statement: {_key: texts#talk.gardener.bell.4, _state: Angry}}\n"
           "          - Finish: true\n")
HONEY_NO = ("        - - SetActorStateNode: {InFaceState: Sad}\n"
            "          - SayNode: {_statement: {_key: texts#talk.forester.honey.4, _state: Sad}}\n"
            "          - Finish: true\n")
ALIKE = ("the same as the answer at {}, so the player cannot tell the two apart; give each answer of a choice a text "
         "of its own")
ROSALIE = ("asset: ConversationTree\nactors: {Rosalie: conversations/actors/gardener, Player: "
           "conversations/actors/player}\nActorStartSpots: [1, 0]\nnodes:\n")
BYE_LINE = "  - SayNode: {_statement: {_key: texts#talk.gardener.bye.1, _state: Happy}}\n"
WELCOME_OPENING = "        OpeningLineLocaKeyRef: !guid texts#talk.gardener.welcome.opening\n"
HONEY_TALK = (SAMPLE / "conversations/forester/honey.yaml").read_text()
GATE_TALK = (SAMPLE / "conversations/forester/gate.yaml").read_text()
CHAT_TALK = (SAMPLE / "conversations/gardener/chat.yaml").read_text()

# ([(file, text, mistake)], message): what follows from the mistakes is not said.
FAULTS = [
    # Presentation, texts and the resource order name the row whose id became 11.
    ("tables/resources.yaml", "id: 12,", "id: 11,",
     "tables/resources.yaml:14: Two resourceType records have the id 11, here and at tables/resources.yaml:13" + TWICE),
    ("tables/stickers.yaml", "{id: 5, name: brassKey", "{id: 4, name: brassKey",
     "tables/stickers.yaml:8: Two stickerType records have the id 4, here and at tables/stickers.yaml:7" + TWICE),
    ("tables/fieldRecipes.yaml", "  - id: 2\n", "  - id: 1\n",
     "tables/fieldRecipes.yaml:13: Two fieldRecipeType records have the id 1, here and at "
     "tables/fieldRecipes.yaml:4" + TWICE),
    ("tables/quests.yaml", "  - id: 3\n", "  - id: 2\n",
     "tables/quests.yaml:15: Two questType records have the id 2, here and at tables/quests.yaml:9" + TWICE),
    ("tables/questTasks.yaml", "{id: 202,", "{id: 201,",
     "tables/questTasks.yaml:7: Two questTaskType records have the id 201, here and at tables/questTasks.yaml:6" +
     TWICE),
    ("tables/characters.yaml", "{id: 3, name: forester}", "{id: 2, name: forester}",
     "tables/characters.yaml:5: Two characterType records have the id 2, here and at tables/characters.yaml:4" +
     TWICE),
    ("tables/daytimes.yaml", "{id: 4, name: night", "{id: 3, name: night",
     "tables/daytimes.yaml:7: Two daytimeType records have the id 3, here and at tables/daytimes.yaml:6" + TWICE),
    ("tables/gatherGroups.yaml", "  - id: 5\n", "  - id: 4\n",
     "tables/gatherGroups.yaml:39: Two gatherGroupType records have the id 4, here and at "
     "tables/gatherGroups.yaml:31" + TWICE),
    # Hidden all day; filled once a day, at the start of the morning, when it is hidden; or never filled at all.
    ([HONEY, ("tables/gatherGroups.yaml", HONEY_GROUP,
              HONEY_GROUP.replace("gatherItem", 'hideOnDaytimeIds: "1, 2, 3, 4"\n    gatherItem'))],
     NEVER_GATHERED.format(55, HIDDEN.format("1, 2, 3, 4", "one of the daytimes 1, 2, 3, 4"))),
    ([HONEY, ("tables/gatherGroups.yaml", HONEY_GROUP,
              HONEY_GROUP.replace("30", "480").replace("gatherItem", 'hideOnDaytimeIds: "1"\n    gatherItem'))],
     NEVER_GATHERED.format(55, HIDDEN.format("1", "the daytime 1"))),
    ([HONEY, ("tables/gatherGroups.yaml", "iDailyRespawnMin: 3\n    iDailyRespawnMax: 3\n    spawnResetTime: 30",
              "iDailyRespawnMin: 0\n    iDailyRespawnMax: 0\n    spawnResetTime: 30")],
     NEVER_GATHERED.format(53, "fills no spot, as its iDailyRespawnMax is 0; make iDailyRespawnMax 1 or more")),
    ([HONEY, ("tables/gatherGroups.yaml", HONEY_SPOTS, HONEY_SPOTS.replace("3\n    spawnResetTime",
                                                                            "3\n    maxFilledSpots: 0\n    spawnResetTime"))],
     NEVER_GATHERED.format(54, "fills no spot, as its maxFilledSpots is 0; make maxFilledSpots 1 or more, or leave it "
                               "out")),
    ([HONEY, ("tables/gatherGroups.yaml", HONEY_SPOTS, HONEY_SPOTS.replace("availableSpots: 3", "availableSpots: 0"))],
     NEVER_GATHERED.format(51, "fills no spot, as its availableSpots is 0; make availableSpots 1 or more, and place a "
                               "spot for each")),
    # Filled at the start of the morning and in the evening, both hidden, though it shows in between.
    ([HONEY, ("tables/gatherGroups.yaml", HONEY_GROUP,
              HONEY_GROUP.replace("30", "250").replace("gatherItem", 'hideOnDaytimeIds: "1, 3"\n    gatherItem'))],
     NEVER_GATHERED.format(55, HIDDEN.format("1, 3", "one of the daytimes 1, 3"))),
    # Its spots lie beyond the pass that the quest's own reward gives, or behind a sticker that nothing gives.
    ([HONEY, ("tables/gatherGroups.yaml", "name: forestHoney\n    sceneId: 2", "name: forestHoney\n    sceneId: 3")],
     "tables/scenes.yaml:5: questType 2 can never be finished, as it waits for itself: quest 2 has task 201, which "
     "gathers resource 11 in gather group 6 of scene 3, which needs sticker 2, which quest 6 gives, quest 6 needs "
     "quest 5, quest 5 needs quest 4, quest 4 needs quest 3, quest 3 needs quest 2; take one of these requirements "
     "away"),
    ([HONEY, ("tables/quests.yaml", "    stickerReward: [{stickerId: 3}]  # pumpkinLore\n", ""),
      ("tables/gatherGroups.yaml", HONEY_GROUP, HONEY_GROUP.replace("gatherItem", "requirements: {stickerId: 3}\n    "
                                                                                    "gatherItem"))],
     "tables/gatherGroups.yaml:55: questType 2 can never be finished: quest 2 has task 201, which gathers resource 11 "
     "in gather group 6, which needs sticker 3, which no quest gives, no level-up offers and no player starts with; "
     "give the sticker as a quest's stickerReward or in the server's startingStickerIds, or take the requirement "
     "away"),
    # A merchant that sells none of it a day gives none.
    ([NO_HONEY, ("tables/merchants.yaml", "    stockItem:\n",
                 "    stockItem:\n      - {resourceId: 11, cost: {resourceId: 1, amount: 12}, amount: 0}\n")], NOWHERE),
    # A treasure that alone gives what a task needs opens only with its sticker.
    ([("tables/quests.yaml", "    stickerReward: [{stickerId: 3}]  # pumpkinLore\n", ""),
      ("tables/treasures.yaml", "    sceneId: 3\n", "    sceneId: 3\n    requirements: {stickerId: 3}\n")],
     "tables/treasures.yaml:6: questType 7 can never be finished: quest 7 has task 701, which finds resource 12 in "
     "treasure 1, which needs sticker 3, which no quest gives, no level-up offers and no player starts with; give the "
     "sticker as a quest's stickerReward or in the server's startingStickerIds, or take the requirement away"),
    ([("tables/quests.yaml", "    stickerReward: [{stickerId: 2}]  # lakePass\n", ""),
      ("tables/quests.yaml", "reward: [{resourceId: 1, amount: 50},", "stickerReward: [{stickerId: 2}]\n    reward: "
       "[{resourceId: 1, amount: 50},")],
     "tables/scenes.yaml:5: questType 7 can never be finished, as it waits for itself: quest 7 has task 701, which "
     "finds resource 12 in treasure 1 of scene 3, which needs sticker 2, which quest 7 gives; take one of these "
     "requirements away"),
    # A quest's reward comes after it, and after every quest that it opens after.
    ([NO_HONEY, ("tables/quests.yaml", "{resourceId: 7, amount: 3}]", "{resourceId: 7, amount: 3}, {resourceId: 11, "
                 "amount: 2}]")],
     "tables/questTasks.yaml:27: questType 6 can never be finished: quest 6 has task 602, which asks the player to "
     "have resourceType 11 (honey), which only the reward of quest 7 gives, and that quest opens only after quest 6; "
     "give it as an earlier quest's reward, sell it at a merchant or let a gather group yield it, or ask for another "
     "resource"),
    ([NO_HONEY, ("tables/quests.yaml", "reward: [{resourceId: 1, amount: 20}]", "reward: [{resourceId: 11, amount: "
                 "2}]")],
     "tables/questTasks.yaml:27: questType 6 can never be finished: quest 6 has task 602, which asks the player to "
     "have resourceType 11 (honey), which only the quest's own reward gives, once it is finished; give it as an "
     "earlier quest's reward, sell it at a merchant or let a gather group yield it, or ask for another resource"),
    # What no action of the player brings.
    ("tables/questTasks.yaml", "taskGatherResource: {resourceId: 2,", "taskGatherResource: {resourceId: 6,",
     "tables/questTasks.yaml:6: questType 2 can never be finished: quest 2 has task 201, which gathers resourceType 6 "
     "(carrot), which no gather group yields; list it under a gather group's gatherItem, or have the task gather "
     "another resource"),
    ("tables/questTasks.yaml", "taskHarvestResource: {resourceId: 6,", "taskHarvestResource: {resourceId: 2,",
     "tables/questTasks.yaml:14: questType 3 can never be finished: quest 3 has task 305, which harvests resourceType "
     "2 (wood), which no field recipe yields and no well gives; make it the outputResource of a field recipe, or have "
     "the task harvest another resource"),
    ("tables/serverRules.yaml", "{taskId: 502, buildingId: 2, level: 2}", "{taskId: 502, buildingId: 2, level: 5}",
     "tables/serverRules.yaml:26: questType 5 can never be finished: quest 5 has task 502, which waits for building "
     "2 upgraded to level 5, but none of its features has more than 3 levels; ask for level 3 or lower, or list more "
     "levels for a feature of building 2"),
    ("tables/treasures.yaml", "reward: [{resourceId: 12, amount: 1},", "reward: [{resourceId: 11, amount: 1},",
     "tables/questTasks.yaml:30: questType 7 can never be finished: quest 7 has task 701, which asks the player to "
     "have resourceType 12 (silverBell), which nothing in play ever gives: no gather group, field, well, merchant, "
     "treasure, quest, level-up or starting item; give it as a reward, sell it at a merchant or let a gather group "
     "yield it, or ask for another resource"),
    # The server completes only the quest's current task, and the give choice opens with what the task asks.
    ("conversations/forester/honey.yaml", "  - CompleteQuestTaskConversationNode:\n      InQuestTask: "
     "presentation/quests#task603", "  - CompleteQuestTaskConversationNode:\n      InQuestTask: "
     "presentation/quests#task601",
     "conversations/forester/honey.yaml:22: " + ELSEWHERE.format("asks the server to complete")),
    ("conversations/forester/honey.yaml", "  - QuestGiveToNode:\n      InQuestTask: presentation/quests#task603",
     "  - QuestGiveToNode:\n      InQuestTask: presentation/quests#task601",
     "conversations/forester/honey.yaml:9: " + ELSEWHERE.format("offers the give choice of")),
    ("conversations/gardener/well.yaml", "  - CompleteQuestTaskConversationNode:\n      InQuestTask: "
     "presentation/quests#task503\n      OutQuestCompleted: $quest\n      else: [SayNode: texts#talk.tryAgain, "
     "Finish: false]\n  - ShowQuestRewardDialogNode: {InQuest: $quest}\n", "",
     "presentation/quests.yaml:301: questTaskType 503 (tables/questTasks.yaml:24) is done in a conversation, but none "
     "of those that this task offers (conversations/gardener/well) completes it, so the character thanks the player and the quest stays open; end "
     "one of them with a CompleteQuestTaskConversationNode whose InQuestTask is presentation/quests#task503"),
    ("presentation/quests.yaml", "RequiredAmount: 2", "RequiredAmount: 4",
     "presentation/quests.yaml:359: the give choice of this task opens when the player holds 4 of resourceType 11, "
     "but questTaskType 603 (tables/questTasks.yaml:28) asks the player to give 2 of resourceType 11, so the choice "
     "stays grey or the server refuses it while the journal shows the task done; write RequiredResourceId: 11 and "
     "RequiredAmount: 2 under _internalState"),
    # Fewer than the task, or another resource: the server refuses the give, or the choice stays grey.
    ("presentation/quests.yaml", "RequiredAmount: 2", "RequiredAmount: 1",
     "presentation/quests.yaml:359: the give choice of this task opens when the player holds 1 of resourceType 11, "
     "but questTaskType 603 (tables/questTasks.yaml:28) asks the player to give 2 of resourceType 11, so the choice "
     "stays grey or the server refuses it while the journal shows the task done; write RequiredResourceId: 11 and "
     "RequiredAmount: 2 under _internalState"),
    ("presentation/quests.yaml", "RequiredResourceId: 11", "RequiredResourceId: 10",
     "presentation/quests.yaml:358: the give choice of this task opens when the player holds 2 of resourceType 10, "
     "but questTaskType 603 (tables/questTasks.yaml:28) asks the player to give 2 of resourceType 11, so the choice "
     "stays grey or the server refuses it while the journal shows the task done; write RequiredResourceId: 11 and "
     "RequiredAmount: 2 under _internalState"),
    # The completion node sends nothing unless the task allows it.
    ("presentation/quests.yaml", "Indicator: New\n    _internalState: {TypeOfQuest: TalkToNpc, "
     "CanBeCompletedViaCompleteQuestTaskMessage: true}\n\n  task602",
     "Indicator: New\n    _internalState: {TypeOfQuest: TalkToNpc}\n\n  task602",
     "presentation/quests.yaml:329: questTaskType 601 (tables/questTasks.yaml:26) is done in a conversation, which "
     "asks the server to complete it only when the task allows that, so the quest would wait for ever; set "
     "CanBeCompletedViaCompleteQuestTaskMessage: true under _internalState"),
    # Played within what the character always opens with, whatever the quest's task is.
    ("conversations/gardener/chat.yaml", "conversations/gardener/legend}\n", "conversations/gardener/legend}\n" +
     COMPLETE_101, "conversations/gardener/chat.yaml:19: " + UNOFFERED.format(101, 4, "hello", "welcome", 101)
     .replace("move this node to conversations/gardener/welcome, which presentation/quests#task101 offers",
              "conversations/gardener/welcome has this node already, so remove it here")),
    # A copy that a file manager saved beside the conversation.
    ([("conversations/gardener/bell copy.yaml", None, BELL)],
     "\n".join(f"conversations/gardener/bell copy.yaml:{line}: this node {what} questTaskType 702 "
               "(tables/questTasks.yaml:31), but it plays within conversations/gardener/bell copy, which no task "
               "offers, so it plays whatever the quest's task is, and the server refuses it while that is another, so "
               "the character loses its thread for ever; the file looks like a copy of conversations/gardener/bell, "
               "which has this node already; remove the file conversations/gardener/bell copy.yaml"
               for line, what in [(9, "offers the give choice of"), (18, "asks the server to complete")])),
    # A conversation saved as .yml is not read.
    ([("conversations/gardener/well.yaml", WELL_DONE,
       "  - SubConversationTree: {_conversation: !guid conversations/gardener/wellDone}\n"),
      ("conversations/gardener/wellDone.yml", None, "asset: ConversationTree\nnodes:\n" + WELL_DONE)],
     "conversations/gardener/well.yaml:12: no asset is named 'conversations/gardener/wellDone': the file "
     "conversations/gardener/wellDone.yml would give it, but the packer reads no .yml file; rename it to "
     "conversations/gardener/wellDone.yaml"),
    ([("conversations/gardener/well.yaml", WELL_DONE, ""), ("conversations/gardener/legend.yaml",
                                                           "legend.2, _state: Angry}}\n",
                                                           "legend.2, _state: Angry}}\n" + WELL_DONE)],
     "conversations/gardener/legend.yaml:11: " + UNOFFERED.format(503, 24, "hello", "well", 503)),
    # Every way to the completion finishes the conversation first: a Finish, each choice's answer, the give's yes.
    ("conversations/forester/gate.yaml", GATE_BEFORE, GATE_BEFORE.replace("  - Complete", "  - Finish: true\n  - "
                                                                          "Complete"),
     "conversations/forester/gate.yaml:24: " + UNREACHED.format("gate.yaml:22", "asks the server to complete", 601,
                                                                 26)),
    ("conversations/forester/gate.yaml", GATE_CHOICES, GATE_CHOICES.replace("gate.5, _state: Concerned}}\n",
                                                                            "gate.5, _state: Concerned}}\n"
                                                                            "          - Finish: true\n").replace(
                                                                                "gate.4, _state: Sad}}\n",
                                                                                "gate.4, _state: Sad}}\n"
                                                                                "          - Finish: true\n"),
     "conversations/forester/gate.yaml:25: " + UNREACHED.format("gate.yaml:17", "asks the server to complete", 601,
                                                                 26)),
    ("conversations/forester/honey.yaml", "        - []\n", "        - [Finish: true]\n",
     "conversations/forester/honey.yaml:22: " + UNREACHED.format("honey.yaml:13", "asks the server to complete", 603,
                                                                  28)),
    # The character who offers the task's conversation is placed nowhere while the task is the quest's.
    ("presentation/quests.yaml", HIDE_AT_601, HIDE_AT_601.replace("\n    _internalState", "\n    _characterLocations: "
                                                                  "[{CharacterId: 3, ShouldHideCharacter: true}]\n"
                                                                  "    _internalState"),
     "presentation/quests.yaml:329: this hides characterType 3 while questTaskType 601 (tables/questTasks.yaml:26) is "
     "the quest's task, but that character offers the task's conversation conversations/forester/gate "
     "(presentation/quests.yaml:325) then, which nobody can open, so the quest waits for ever; take "
     "ShouldHideCharacter out, or have another character offer it"),
    # A talk task asks for no resource, so a give choice for it fails.
    ("conversations/forester/gate.yaml", "  - SetActorStateNode: {InFaceState: Blush}\n",
     "  - QuestGiveToNode:\n      InQuestTask: presentation/quests#task601\n      InYesKey: texts#talk.forester.gate.2\n"
     "      InNoKey: texts#talk.forester.gate.3\n      outputs: [[], [Finish: true]]\n"
     "  - SetActorStateNode: {InFaceState: Blush}\n",
     "conversations/forester/gate.yaml:21: this node offers the give choice of questTaskType 601 "
     "(tables/questTasks.yaml:26), which asks the player to give no resource, so the server finds nothing to take and "
     "the conversation fails; use a CompleteQuestTaskConversationNode for a talk task, or make the task a give task "
     "with a taskGiveResourceToNpc"),
    # Once completed, the task is no longer the quest's.
    ("conversations/forester/gate.yaml", COMPLETE_601, COMPLETE_601 + COMPLETE_601,
     "conversations/forester/gate.yaml:25: this conversation asks the server to complete questTaskType 601 after it "
     "has completed questTaskType 601 at conversations/forester/gate.yaml:23, when the quest's task is questTaskType "
     "602, which the server refuses, so the character loses its thread; leave this node out, or name the task that "
     "is then the quest's"),
    # The journal, the shop and the conversation show what the player would not expect.
    ("presentation/quests.yaml", "      - presentation/quests#silverBell\n", "",
     "presentation/quests.yaml:360: questType 7 is of chapter 1 (tables/quests.yaml:40), but the chapter's asset "
     "(presentation/quests.yaml:14) does not list it under _questBalancingAssets, so the journal never shows the "
     "quest; list presentation/quests#silverBell there"),
    ("presentation/merchants.yaml", "_conversationActorRef: !guid conversations/actors/merchant",
     "_conversationActorRef: !guid conversations/actors/forester",
     "characters/npcs/merchant.yaml:8: this spot of characterType 2 opens the shop presentation/merchants#market, "
     "whose actor conversations/actors/forester (presentation/merchants.yaml:7) is characterType 3, so that one "
     "stands in the shop with its goods; open a shop whose _conversationActorRef is an actor of characterType 2, or "
     "make that the shop's actor"),
    # A close name that is a table's text, not its key, is answered as a misspelt key is, and the rest left unsaid.
    ("tables/buildingFeatures.yaml", "{name: maxStoredWater, value: 6}", "{name: maxStoredwater, value: 6}",
     "tables/buildingFeatures.yaml:10: buildingFeatureType 1 sets 'maxStoredwater', which is none of the well's "
     "numbers; did you mean 'maxStoredWater'?"),
    # What the game needs of a presentation asset, which it misses only once the player opens what shows it.
    ("presentation/merchants.yaml", "    _conversationActorRef: !guid conversations/actors/merchant\n", "",
     "presentation/merchants.yaml:3: _conversationActorRef is missing, so the shop never opens; name the actor who "
     "stands in it, as in _conversationActorRef: !guid conversations/actors/merchant"),
    ("presentation/resources.yaml", "    _iconRef: !guid art/icons/honey\n", "",
     "presentation/resources.yaml:107: _iconRef is missing, so the bag and the shop show this resource as an empty "
     "tile; name its icon, as in _iconRef: !guid art/icons/honey"),
    ("conversations/forester/honey.yaml", "Fenna: conversations/actors/forester", "Fenna: conversations/actors/gardener",
     "presentation/quests.yaml:352: the conversation conversations/forester/honey is given to characterType 3, but "
     "its actors play Fenna as characterType 1, so the player sees another face and name; give it to that character, "
     "or name an actor of characterType 3 under its actors"),
    ("characters/npcs/gardener.yaml", "conversations/gardener/hello", "conversations/merchant/hello",
     "characters/npcs/gardener.yaml:5: the conversation conversations/merchant/hello is given to characterType 1, but "
     "its actors play Bastian as characterType 2, so the player sees another face and name; give it to that "
     "character, or name an actor of characterType 1 under its actors"),
    ("world/village/gathering.yaml", "      position: [-5.5, 0, 5]", "      position: [-5.5, 0, 5]\n      scale: [1, 0, 1]",
     "world/village/gathering.yaml:8: " + NOTHING.format("y")),
    ("world/village/scene.yaml", "  - from: world/village/gathering\n", "  - from: world/village/gathering\n    scale: 0\n",
     "world/village/scene.yaml:13: " + NOTHING.format("x")),
    # The game fills no placeholder of a task's description or of a conversation's line, and two of a task's title.
    ("texts/quests.yaml", "{en: Two jars should sweeten Fenna., de: Zwei Gläser sollten Fenna milde stimmen.}",
     '{en: "{0} jars should sweeten Fenna.", de: "{0} Gläser sollten Fenna milde stimmen."}',
     "texts/quests.yaml:129: " + UNFILLED.format("task.602.description", 0, "a quest task's description in the "
                                                 "journal (presentation/quests.yaml:335) with no arguments")),
    ("texts/conversations.yaml", "    en: Got it?\n    de: Hast du ihn?", '    en: "Got {0}?"\n    de: "Hast du {0}?"',
     "texts/conversations.yaml:309: " + UNFILLED.format("talk.forester.honey.1", 0, "a line or choice of a "
                                                        "conversation (conversations/forester/honey.yaml:7) with no "
                                                        "arguments")),
    ("texts/quests.yaml", "task.603.title: {en: Bring Fenna the honey, de: Bring Fenna den Honig}",
     'task.603.title: {en: "Bring Fenna the {2}", de: "Bring Fenna den {2}"}',
     "texts/quests.yaml:133: " + UNFILLED.format("task.603.title", 2, "a quest task's title, with its two parameter "
                                                 "texts (presentation/quests.yaml:347) with 2 arguments, {0} to {1}")),
    ("texts/quests.yaml", "task.603.title: {en: Bring Fenna the honey, de: Bring Fenna den Honig}",
     'task.603.title: {en: "Bring Fenna the {0}", de: "Bring Fenna den {0}"}',
     "texts/quests.yaml:133: the text 'task.603.title' has the placeholder {0}, but its quest task "
     "(presentation/quests.yaml:347) names no first parameter text, so the journal shows nothing in its place; name "
     "one under _firstParamLocaKeyRef, or write what it stands for in the text"),
    # Each kind of text is given its own arguments: a name none, a progress two.
    ("texts/resources.yaml", "{en: Honey, de: Honig}\n", '{en: "{0} Honey", de: "{0} Honig"}\n',
     "texts/resources.yaml:79: " + UNFILLED.format(
         "resource.honey.name", 0, "a resource's name"
         " (presentation/resources.yaml:110) with no arguments")),
    ("texts/names.yaml", "{en: The Well, de: Der Brunnen}", '{en: "The Well {0}", de: "Der Brunnen {0}"}',
     "texts/names.yaml:7: " + UNFILLED.format(
         "building.well.name", 0, "a building's name"
         " (presentation/buildings.yaml:12) with no arguments")),
    ("texts/names.yaml", '"Holds <b>{0}</b> water", de: "Fasst <b>{0}</b> Wasser"',
     '"Holds <b>{0}</b> of {1}", de: "Fasst <b>{0}</b> {1}"',
     "texts/names.yaml:12: " + UNFILLED.format(
         "feature.wellCapacity.description", 1, "a building feature's description, with its level's value"
         " (presentation/buildings.yaml:19) with one argument, {0}")),
    ("texts/journal.yaml", '{en: "{0}/{1}", de: "{0}/{1}"}', '{en: "{0}/{1} {2}", de: "{0}/{1} {2}"}',
     "texts/journal.yaml:4: " + UNFILLED.format(
         "journal.progress", 2, "a progress, with the amount done and the amount asked"
         " (ui/hud/questMessage.yaml:9) with 2 arguments, {0} to {1}")),
    ("texts/rewards.yaml", '{en: "×{0}", de: "{0}"}', '{en: "×{0} {1}", de: "{0} {1}"}',
     "texts/rewards.yaml:10: " + UNFILLED.format(
         "levelUp.amount", 1, "an amount on a level-up card, with the amount"
         " (ui/levelUp/card.yaml:11) with one argument, {0}")),
    ("texts/tutorial.yaml", 'plow it with the hoe."\n    de: "Klicke auf ein Feld',
     'plow it with {0}."\n    de: "Klicke auf {0}',
     "texts/tutorial.yaml:24: " + UNFILLED.format(
         "tutorial.plow", 0, "a text of a LocalizedText component"
         " (tutorial/steps/firstHarvest.yaml:36) with no arguments")),
    # The player's own line, and a quest choice node's fixed choice, are written in their own ways.
    ("texts/conversations.yaml", "    en: Lots of trees.\n    de: Viele Bäume.",
     '    en: "Lots of {0}."\n    de: "Viele {0}."',
     "texts/conversations.yaml:274: " + UNFILLED.format("talk.forester.chat.2", 0, "a line of a conversation "
                                                        "(conversations/forester/chat.yaml:8) with no arguments")),
    ("texts/conversations.yaml", "    en: Nice forest.", "    en: " + LONG,
     "texts/conversations.yaml:263: the text 'talk.forester.hello.2' is a choice of a conversation "
     "(conversations/forester/hello.yaml:10), but it is longer than the choice's button can show, 1144 by 68 at a "
     "size of 21.6, and its end would be cut off; shorten it"),
    # As the conversation view lays them out: a choice one button high, a line as tall as it needs.
    ("texts/conversations.yaml", "    en: It is for the silver bell!", "    en: " + LONG,
     "texts/conversations.yaml:287: the text 'talk.forester.gate.2' is a choice of a conversation "
     "(conversations/forester/gate.yaml:11), but it is longer than the choice's button can show, 1144 by 68 at a size "
     "of 21.6, and its end would be cut off; shorten it"),
    ("texts/conversations.yaml", "    en: Gate is shut. Rules.", "    en: Gate is shut. " + "A" * 120,
     "texts/conversations.yaml:284: the text 'talk.forester.gate.1' is a line of a conversation "
     "(conversations/forester/gate.yaml:7), but it has a word wider than the line's box can show, 1272 at a size of "
     "42; break the word with a space"),
    # A line's box grows up the screen with it, and the choices that follow the line are shown under it; above the
    # middle of the screen, it covers the faces of those who speak.
    ("texts/conversations.yaml", "    en: Stay on the path.", "    en: " + " ".join([LONG] * 15),
     "texts/conversations.yaml:267: the text 'talk.forester.bye.1' is a line of a conversation "
     "(conversations/forester/bye.yaml:7), but it lays out 2258 high at a size of 42, and only 428 fits below the "
     "middle of the screen, above which its box covers the faces of those who speak; shorten it"),
    ("texts/conversations.yaml", "    en: Stay on the path.", "    en: \"Stay on the path." + "<br>" * 10 + "Or else.\"",
     "texts/conversations.yaml:267: the text 'talk.forester.bye.1' is a line of a conversation "
     "(conversations/forester/bye.yaml:7), but it lays out 578 high at a size of 42, and only 428 fits below the "
     "middle of the screen, above which its box covers the faces of those who speak; shorten it"),
    ("texts/conversations.yaml", "    en: Gate is shut. Rules.", "    en: Gate is shut. " + " ".join([LONG] * 2),
     "texts/conversations.yaml:284: the text 'talk.forester.gate.1' is a line of a conversation "
     "(conversations/forester/gate.yaml:7), but it lays out 513 high at a size of 42 with the 2 choices shown under "
     "it, and only 428 fits below the middle of the screen, above which its box covers the faces of those who "
     "speak; shorten it"),
    # The give choice is shown with the amount and the name of what the task asks, an opening line with its quest.
    ("texts/conversations.yaml", "    en: For official purposes.", "    en: " + LONG[:119],
     "texts/conversations.yaml:312: the text 'talk.forester.honey.2' is the give choice of a conversation "
     "(conversations/forester/honey.yaml:10), but shown as \"" + LONG[:119] + " <b>(2 × Honey)</b>\" it is longer "
     "than the choice's button can show, 1144 by 68 at a size of 21.6, and its end would be cut off; shorten it"),
    ("texts/conversations.yaml", "    en: About that honey…", "    en: " + LONG[:119],
     "texts/conversations.yaml:306: the text 'talk.forester.honey.opening' is the opening line of a quest's "
     "conversation (presentation/quests.yaml:351), but shown as \"<b>A Sweet Tooth:</b> " + LONG[:119] + "\" it is "
     "longer than the choice's button can show, 1144 by 68 at a size of 21.6, and its end would be cut off; shorten "
     "it"),
    # One actor of another character everywhere: the actor is at fault, once.
    ("conversations/actors/merchant.yaml", "_balancing: presentation/characters#merchant",
     "_balancing: presentation/characters#forester",
     "conversations/actors/merchant.yaml:7: the actor conversations/actors/merchant plays characterType 3, but it "
     "stands for characterType 2 in 6 places, such as the conversation conversations/merchant/hello "
     "(characters/npcs/merchant.yaml:5); make its _balancing the asset of characterType 2, or name another actor in "
     "those places"),
    # The economy: what a crop, a trade or a task gives must be worth having.
    ("tables/fieldRecipes.yaml", "outputResource: {resourceId: 8, amount: 2}", "outputResource: {resourceId: 8, amount: 0}",
     "tables/fieldRecipes.yaml:19: fieldRecipeType 2 yields 0 of resourceType 8 (pumpkin), so that its harvest gives "
     "the player nothing for the seed and the water; give outputResource an amount of 1 or more"),
    ("tables/merchants.yaml", "{resourceId: 9, cost: {resourceId: 1, amount: 2}}",
     "{resourceId: 1, cost: {resourceId: 1, amount: 2}}",
     "tables/merchants.yaml:16: merchantType 1 buys resourceType 1 (coin) for 2 of itself, so that the trade only "
     "moves it from one hand to the other; name another resource as its cost, or leave the line out"),
    ("tables/serverRules.yaml", "startingBuildingIds: [2]", "startingBuildingIds: [1, 2]",
     "tables/questTasks.yaml:7: questTaskType 202 asks the player to build buildingType 1, but the server's rules give "
     "it at the start at tables/serverRules.yaml:7, so the player can never build it; take it out of "
     "startingBuildingIds, or ask for another building"),
    # Texts that the game would print otherwise than they are written.
    ("texts/resources.yaml", "{en: Liquid gold!", "{en: Liquid gold \N{HONEY POT}!",
     "texts/resources.yaml:84: the text 'resource.honey.quote' in 'en' has the letter \"\N{HONEY POT}\" (U+1F36F), "
     "which the game's typeface lacks, so it shows as a box; leave it out, or write a letter that the typeface has"),
    ("texts/resources.yaml", "{en: Liquid gold!", "{en: Liquid <em>gold</em>!",
     "texts/resources.yaml:84: the text 'resource.honey.quote' in 'en' has <em>, which is no tag that the game "
     "knows, so it prints it as typed; write <i>"),
    ("texts/resources.yaml", "{en: Liquid gold!", "{en: Liquid <glow>gold</glow>!",
     "texts/resources.yaml:84: the text 'resource.honey.quote' in 'en' has <glow>, which is no tag that the game "
     "knows, so it prints it as typed; use <b>, <i>, <u>, <color=#RRGGBB>, <size=40> or <br>, or leave it out"),
    ("texts/resources.yaml", "resource.honey.name: {en: Honey,", "resource.honey.name: {en: Bees &amp; Honey,",
     "texts/resources.yaml:79: the text 'resource.honey.name' in 'en' has the entity &amp;, which the game prints as "
     "typed; write the letter that it stands for itself"),
    ("texts/resources.yaml", "resource.honey.name: {en: Honey,", "resource.honey.name: {en: Honey&#x1F36F;,",
     "texts/resources.yaml:79: the text 'resource.honey.name' in 'en' has the entity &#x1F36F;, which the game prints "
     "as typed; write the letter that it stands for itself"),
    # What a filled gather spot shows must be a gather model.
    ("tables/gatherGroups.yaml", "gatherItem: [{resourceId: 9, weight: 2, xpReward: 3}",
     "gatherItem: [{resourceId: 1, weight: 2, xpReward: 3}",
     "tables/gatherGroups.yaml:63: gatherGroupType 7 yields resource 1 (coin), but its presentation "
     "presentation/resources#coin (presentation/resources.yaml:3) names no _worldVisualTemplateRef, so the group's "
     "spots stay empty and cannot be tapped; give it the model of a filled spot, one of farming/gathering/models/, or "
     "let the group yield another resource"),
    ("presentation/resources.yaml", "_worldVisualTemplateRef: !guid farming/gathering/models/stonePile",
     "_worldVisualTemplateRef: !guid characters/npcs/forester",
     "presentation/resources.yaml:33: the model of resource 3 (stone) on a filled gather spot of gatherGroupType 2 "
     "(tables/gatherGroups.yaml:14) names characters/npcs/forester, which is no gather model: its root has no "
     "GatheringResource, so the game logs an error each time that it fills a spot with it, and adds one of its own; "
     "name one of farming/gathering/models/, or make a model from farming/gathering/models/resource"),
    # Spots that show a model of their own need none of their resource's; another group that yields it does.
    ([("presentation/resources.yaml", "_worldVisualTemplateRef: !guid farming/gathering/models/stonePile",
       "_worldVisualTemplateRef: !guid characters/npcs/forester")] +
     [("world/village/gathering.yaml", f"_gatherSpotId: {spot}}}",
       f"_gatherSpotId: {spot}, _visualOverride: !guid farming/gathering/models/stonePile}}") for spot in (201, 202, 203)],
     "presentation/resources.yaml:33: the model of resource 3 (stone) on a filled gather spot of gatherGroupType 7 "
     "(tables/gatherGroups.yaml:56) names characters/npcs/forester, which is no gather model: its root has no "
     "GatheringResource, so the game logs an error each time that it fills a spot with it, and adds one of its own; "
     "name one of farming/gathering/models/, or make a model from farming/gathering/models/resource"),
    # A merchant's trade action opens a shop, and the shop's name fits on its sign.
    ("characters/npcs/merchant.yaml", "_merchantDialogRef: !guid ui/merchant/shop",
     "_merchantDialogRef: !guid ui/merchant/trade",
     "characters/npcs/merchant.yaml:9: this trade action opens ui/merchant/trade, which is no shop: its root has no "
     "MerchantDialog, so a tap on the trade button opens nothing; name ui/merchant/shop, or a template made from it"),
    ("texts/names.yaml", "merchant.market.name: {en: ", "merchant.market.name: {en: Greengrocer and General Goods of ",
     "texts/names.yaml:19: the text 'merchant.market.name' is the name of the shop presentation/merchants#market "
     "(presentation/merchants.yaml:6), but it is wider than the shop's sign shows, 496 by 90 at a size of 30, so it "
     "spills over the roof; shorten it"),
    # A gather spot's model takes the taps of what its collider meets, and loses its own to it.
    ("world/village/gathering.yaml", "position: [-5.5, 0, 5]", "position: [-20, 0, 4]",
     "world/village/gathering.yaml:7: " + MEETS.format("the field 1 at world/village/fields.yaml:6")),
    # A spot that shows a model of its own takes taps where that model's collider is.
    ([("world/village/gathering.yaml", "position: [-5.5, 0, 5]\n      rotation: [0, 180, 0]",
       "position: [-20, 0, 8.5]\n      rotation: [0, 90, 0]"),
      ("world/village/gathering.yaml", "_gatherSpotId: 101}", "_gatherSpotId: 101, _visualOverride: !guid world/exit}")],
     "world/village/gathering.yaml:7: " + MEETS.format("a building at world/village/buildings.yaml:6") +
     "\nworld/village/gathering.yaml:7: " + MEETS.format("the field 1 at world/village/fields.yaml:6")),
    ("world/village/gathering.yaml", "position: [-5.5, 0, 5]", "position: [-12, 0, 5]",
     "world/village/gathering.yaml:7: " + MEETS.format("characterType 1 at world/village/scene.yaml:30")),
    ("world/village/gathering.yaml", "position: [-5.5, 0, 5]", "position: [10, 0, 30]",
     "world/village/gathering.yaml:7: " + MEETS.format("an exit at world/village/scene.yaml:35")),
    ("world/village/gathering.yaml", "position: [-5.5, 0, 5]", "position: [-11, 0, -8]",
     "world/village/gathering.yaml:13: " + MEETS.format("the gather spot 101 of group 1 at "
                                                        "world/village/gathering.yaml:7").replace("101", "102", 1)),
    # A group that never fills is no source of what a building costs.
    ([("tables/buildings.yaml", "cost: [{resourceId: 2, amount: 6}]  # wood", "cost: [{resourceId: 10, amount: 6}]"),
      ("tables/gatherGroups.yaml", MUSHROOMS, MUSHROOMS.replace("    spawnResetTime", "    maxFilledSpots: 0\n    spawnResetTime"))],
     "tables/buildings.yaml:6: questType 2 can never be finished: quest 2 has task 202, which unlocks building 1 for 6 "
     "of resourceType 10 (mushroom), " + UNPAID),
    ([("tables/buildingFeatures.yaml", "cost: [", "cost: [{resourceId: 10, amount: 2}, "),
      ("tables/gatherGroups.yaml", MUSHROOMS, MUSHROOMS.replace("    spawnResetTime", "    maxFilledSpots: 0\n    spawnResetTime"))],
     "tables/buildingFeatures.yaml:13: questType 5 can never be finished: quest 5 has task 502, which upgrades "
     "building 2 with feature 1 to level 2 for 2 of resourceType 10 (mushroom), " + UNPAID),
    ([("tables/buildingFeatures.yaml", "cost: [{resourceId: 1, amount: 40}", "cost: [{resourceId: 10, amount: 2}, {resourceId: 1, amount: 40}"),
      ("tables/gatherGroups.yaml", MUSHROOMS, MUSHROOMS.replace("    spawnResetTime", "    maxFilledSpots: 0\n    spawnResetTime"))],
     "tables/buildingFeatures.yaml:17: buildingFeatureType 1 reaches level 3 for 2 of resourceType 10 (mushroom), "
     "which nothing in play ever gives: no gather group that fills, field, well, merchant, treasure, quest, level-up "
     "or starting item, so it can never be paid; give it as a reward, sell it at a merchant or let a gather group "
     "yield it, or ask for another resource"),
    # What an author writes by a slip, each said with what to write instead.
    ("presentation/quests.yaml",
     "    _spawnWhenQuestIsActive: [{SceneId: 1, SpawnWhenQuestBecomesActive: !guid tutorial/steps/welcome}]\n", "",
     "presentation/quests.yaml:26: Quest cannot be tutorial but not spawn an object; name the tutorial's steps that it "
     "shows under _spawnWhenQuestIsActive, such as [{SceneId: 1, SpawnWhenQuestBecomesActive: !guid "
     "tutorial/steps/welcome}], or leave _isTutorial out"),
    ("tables/gatherGroups.yaml", "gatherItem: [{resourceId: 2, weight: 1,", "gatherItem: [{resourceId: 2, weight: -1,",
     "tables/gatherGroups.yaml:13: gatherGroupType 1 gives resourceType 2 (wood) a weight of -1, so that it is never "
     "drawn; give it a weight of 1 or more"),
    ("conversations/gardener/chat.yaml", "  - SayNode: texts#talk.gardener.chat.1",
     "  - SayNode: {actor: Bastian, _statement: texts#talk.gardener.chat.1}",
     "conversations/gardener/chat.yaml:6: the tree has no actor 'Bastian'; name one of its actors, 'Rosalie' or "
     "'Player', or add it under the tree's actors, with the actor asset that plays it"),
    ("tables/gatherGroups.yaml", 'hideOnDaytimeIds: "4"', "hideOnDaytimeIds: [3, 4]",
     'tables/gatherGroups.yaml:29: expected a text, found a list; to write its items as one text, quote them: "3, 4"'),
    # A row written by its name where its id belongs, at the top of a record and within one; a name of no row stays.
    ("tables/questTasks.yaml", "taskGatherResource: {resourceId: 2,", "taskGatherResource: {resourceId: wood,",
     "tables/questTasks.yaml:6: expected a whole number, found 'wood'; resourceType 'wood' is id 2: write resourceId: 2"),
    ("tables/gatherGroups.yaml", "    name: villageStone\n    sceneId: 1", "    name: villageStone\n    sceneId: village",
     "tables/gatherGroups.yaml:16: expected a whole number, found 'village'; sceneType 'village' is id 1: write "
     "sceneId: 1"),
    ("tables/gatherGroups.yaml", "gatherItem: [{resourceId: 2,", "gatherItem: [{resourceId: woods,",
     "tables/gatherGroups.yaml:13: expected a whole number, found 'woods'"),
    ("world/village/fields.yaml", "      MonoInteractableSpot: {_spotId: world/spots#field1}\n", "",
     "world/village/fields.yaml:4: This spot of world/village/scene has no interactable id; give it a _spotId"),
    ("audio/sounds.yaml", "*step", "*stpe", "audio/sounds.yaml:13: no anchor is named 'stpe'; did you mean 'step'?"),
    ("presentation/recipes.yaml", "plants#pumpkin4]", "plants#pumpkin5]",
     "presentation/recipes.yaml:23: no asset is named 'farming/fields/plants#pumpkin5': farming/fields/plants has no "
     "'pumpkin5'; add it there, or name an asset that exists"),
    ("presentation/quests.yaml", "      RequiredResourceId: 11\n", "",
     "presentation/quests.yaml:355: the give choice of this task names no resource, as its _internalState has no "
     "RequiredResourceId, but questTaskType 603 (tables/questTasks.yaml:28) asks the player to give 2 of resourceType "
     "11, so the choice stays grey or the server refuses it while the journal shows the task done; write "
     "RequiredResourceId: 11 and RequiredAmount: 2 under _internalState"),
    # What only treasures, rewards and starting items give is added up: the bell's chest holds one.
    ([("tables/resources.yaml", "name: silverBell, stackSize: 1", "name: silverBell, stackSize: 5"),
      ("tables/questTasks.yaml", "taskHaveResource: {resourceId: 12, amount: 1}}",
       "taskHaveResource: {resourceId: 12, amount: 2}}")],
     "tables/questTasks.yaml:30: questType 7 can never be finished: quest 7 has task 701, which asks the player to "
     "have 2 of resourceType 12 (silverBell), but play gives no more than 1 of it, and that once: it comes only from "
     "starting items, rewards and treasures, and no gather group, field, well or merchant gives it; ask for 1 or "
     "fewer, or give more of it"),
    # The second presentation asset of an id is the one written later, whatever their names.
    ("presentation/resources.yaml", "    _id: 9\n", "    _id: 2\n",
     "presentation/resources.yaml:87: another ResourceBalancingAsset has this id, at presentation/resources.yaml:15; "
     "give one of them another id"),
    # A line break in a text is said as \n, so that the message stays one line.
    ("texts/conversations.yaml", "    en: For official purposes.", "    en: \"" + BROKEN + "\"",
     "texts/conversations.yaml:312: the text 'talk.forester.honey.2' is the give choice of a conversation "
     "(conversations/forester/honey.yaml:10), but shown as \"" + BROKEN +
     " <b>(2 × Honey)</b>\" it is longer than the choice's button can show, 1144 by 68 at a size of 21.6, and its end "
     "would be cut off; shorten it"),
    # A conversation that plays itself again on every way, at once or through another, stacks talks for ever.
    ("conversations/merchant/bye.yaml", BYE_START, SUB.format("merchant/bye") + BYE_START,
     "conversations/merchant/bye.yaml:6: " + AGAIN.format("itself")),
    ([("conversations/merchant/chat.yaml", CHAT_START, CHAT_START + SUB.format("merchant/bye")),
      ("conversations/merchant/bye.yaml", BYE_START, BYE_START + SUB.format("merchant/chat"))],
     "conversations/merchant/bye.yaml:7: " + AGAIN.format("conversations/merchant/chat, which plays it again")),
    # A Finish within a conversation played inside another ends only the inner one, and the outer one goes on.
    ([("conversations/merchant/bye.yaml", BYE_START, SUB.format("merchant/byeAgain") + SUB.format("merchant/bye") +
       BYE_START),
      ("conversations/merchant/byeAgain.yaml", None, "asset: ConversationTree\nactors: {Bastian: "
       "conversations/actors/merchant, Player: conversations/actors/player}\nActorStartSpots: [1, 0]\nnodes:\n"
       "  - SayNode: texts#talk.bye\n  - Finish: true\n")],
     "conversations/merchant/bye.yaml:7: " + AGAIN.format("itself")),
    # The conversation service opens a conversation only with a start spot for each actor, and each on its own.
    ("conversations/gardener/roof.yaml", "ActorStartSpots: [1, 0]\n", "",
     "conversations/gardener/roof.yaml:3: this conversation has 2 actors, Rosalie, Player, but no start spots under "
     "ActorStartSpots, so it never opens and the player is left waiting; give each actor a spot of its own, in the "
     "order of its actors, as in ActorStartSpots: [1, 0]"),
    ("conversations/merchant/chat.yaml", "ActorStartSpots: [1, 0]", "ActorStartSpots: [1, 1]",
     "conversations/merchant/chat.yaml:4: the actors Bastian and Player both start at spot 1, so they stand in one "
     "another and the player's lines are shown under the other's name; give each actor a spot of its own"),
    # A spot of -1 is the actor's own number.
    ("conversations/gardener/bye.yaml", "ActorStartSpots: [1, 0]", "ActorStartSpots: [-1, 0]",
     "conversations/gardener/bye.yaml:4: the actors Rosalie and Player both start at spot 0, so they stand in one "
     "another and the player's lines are shown under the other's name; give each actor a spot of its own"),
    # A GoTo back with no way out.
    ("conversations/gardener/bye.yaml", BYE_LINE,
     BYE_LINE.replace("{_statement", "{label: again, _statement") + "  - GoTo: again\n",
     "conversations/gardener/bye.yaml:7: this GoTo goes back to the node labelled again, and no way from there ends "
     "conversations/gardener/bye, so the talk repeats for ever and only the close button ends it; let a way end the "
     "conversation, as with an answer that goes on past the GoTo"),
    # The greeting loads every offer's opening line, and fails whole when one has none.
    ("presentation/quests.yaml", "        OpeningLineLocaKeyRef: !guid texts#talk.merchant.market.opening\n", "",
     "presentation/quests.yaml:212: this offers conversations/merchant/market while questTaskType 401 "
     "(tables/questTasks.yaml:17) is the quest's task, but names no opening line, which the character's greeting lists "
     "it by, so the whole greeting fails and the player cannot talk to the character; name the line that opens it "
     "under OpeningLineLocaKeyRef, as in OpeningLineLocaKeyRef: !guid texts#talk.NAME.opening"),
    # The player is always female, so the greeting takes the female line where an offer says it has one.
    ("presentation/quests.yaml", WELCOME_OPENING, WELCOME_OPENING + "        HasFemaleOpeningLine: true\n",
     "presentation/quests.yaml:41: this offers conversations/gardener/welcome while questTaskType 101 "
     "(tables/questTasks.yaml:4) is the quest's task, and its HasFemaleOpeningLine makes the greeting take the female "
     "opening line for the player, who is always female, but it names none, so the whole greeting fails and the "
     "player cannot talk to the character; name the line under FemaleOpeningLineLocaKeyRef, or take "
     "HasFemaleOpeningLine out"),
    # While task 601 is the quest's, quest 7 has not opened, and task 601 is active.
    ("conversations/forester/gate.yaml", GATE_ANSWERS,
     "        - {statement: texts#talk.forester.gate.2, condition: {IsQuestActiveNode: {InQuestId: 7}}}\n"
     "        - {statement: texts#talk.forester.gate.3, condition: {Not: {IsQuestTaskActiveNode: {InQuestTaskId: "
     "601}}}}\n",
     "conversations/forester/gate.yaml:9: every answer of this choice is disabled or hidden by its condition whenever "
     "the conversation plays, which is while questTaskType 601 (tables/questTasks.yaml:26) is the quest's task, so the "
     "player has no answer to take and the talk ends there, before the task is done; let an answer show then, or give "
     "one no condition"),
    # Bastian's discount is never to be had, and now neither are the other two answers.
    ([("conversations/merchant/chat.yaml", "        - texts#talk.merchant.chat.2\n",
       "        - {statement: {_key: texts#talk.merchant.chat.2, _disabled: true}}\n"),
      ("conversations/merchant/chat.yaml", "        - texts#talk.merchant.chat.4\n",
       "        - {statement: {_key: texts#talk.merchant.chat.4, _disabled: true}}\n")],
     "conversations/merchant/chat.yaml:7: every answer of this choice is disabled or hidden by its condition whenever "
     "the conversation plays, so the player has no answer to take and the talk ends there; let an answer show then, "
     "or give one no condition"),
    # The first output of a give choice is its yes.
    ("conversations/gardener/bell.yaml", "        - []\n" + BELL_NO, BELL_NO + "        - []\n",
     "conversations/gardener/bell.yaml:13: this is the give choice's yes, its first output, but it ends the talk "
     "before the task is completed, while its no, the second output, goes on to complete it, so the player who "
     "refuses hands the resource over and the one who agrees keeps it; swap the two outputs"),
    ("conversations/forester/honey.yaml", HONEY_NO, HONEY_NO.replace("          - Finish: true\n", ""),
     "conversations/forester/honey.yaml:14: this is the give choice's no, its second output, but it goes on to "
     "complete the task, as the yes does, so the player who refuses hands the resource over all the same; end the no "
     "with a Finish, or let it go on past the CompleteQuestTaskConversationNode"),
    ("conversations/merchant/hello.yaml", "{Key: texts#talk.merchant.hello.2,", "{Key: texts#talk.bye,",
     "conversations/merchant/hello.yaml:10: this answer is the text texts#talk.bye, " +
     ALIKE.format("conversations/merchant/hello.yaml:9")),
    ("texts/conversations.yaml", "    en: Is there really no exception?", "    en: It is for the silver bell!",
     "conversations/forester/gate.yaml:12: this answer reads \"It is for the silver bell!\" in en, " +
     ALIKE.format("conversations/forester/gate.yaml:11")),
    # A goal of none is met at once, and a reward of none is a tile of "0".
    ("tables/questTasks.yaml", "taskSellResource: {resourceId: 6, amount: 3}", "taskSellResource: {resourceId: 6, amount: 0}",
     "tables/questTasks.yaml:18: questTaskType 402 asks the player to sell 0 of resourceType 6 (carrot), which is done "
     "before it begins, so the journal skips the task's step and its help; ask for 1 or more, as in amount: 1"),
    ("tables/questTasks.yaml", "taskHaveResource: {resourceId: 3, amount: 4}", "taskHaveResource: {resourceId: 3}",
     "tables/questTasks.yaml:22: questTaskType 501 asks the player to have 0 of resourceType 3 (stone), which is done "
     "before it begins, so the journal skips the task's step and its help; ask for 1 or more, as in amount: 1"),
    # A give task is completed in its conversation, however little it asks.
    ([("tables/questTasks.yaml", "taskGiveResourceToNpc: {resourceId: 11, amount: 2,",
       "taskGiveResourceToNpc: {resourceId: 11, amount: 0,"),
      ("presentation/quests.yaml", "RequiredResourceId: 11\n      RequiredAmount: 2\n",
       "RequiredResourceId: 11\n      RequiredAmount: 0\n")],
     "tables/questTasks.yaml:28: questTaskType 603 asks the player to give 0 of resourceType 11 (honey), so the player "
     "who agrees to the give choice hands nothing over and the task is done for nothing; ask for 1 or more, as in "
     "amount: 1"),
    ("tables/quests.yaml", "    xpReward: 15\n", "    xpReward: 0\n",
     "tables/quests.yaml:19: questType 3 gives 0 XP, which the reward card shows as a tile of \"0\" that gives "
     "nothing; give 1 or more, or take xpReward out"),
    ("tables/quests.yaml", CARROT_REWARD, "    reward: [{resourceId: 5, amount: 0}]",
     "tables/quests.yaml:32: this reward of questType 5 gives 0 of resourceType 5 (carrotSeeds), which the reward card "
     "shows as a tile of \"0\" that gives nothing; give 1 or more, or take it out of the reward"),
    # The journal lists the chapter's quests, and tells the stage of the last entry that holds an open quest.
    ("presentation/quests.yaml", "      - presentation/quests#silverBell\n",
     "      - presentation/quests#silverBell\n      - presentation/quests#silverBell\n",
     "presentation/quests.yaml:22: this chapter lists presentation/quests#silverBell twice, here and at "
     "presentation/quests.yaml:21, so the journal shows the quest twice; list it once"),
    ("presentation/quests.yaml", "{questIds: [6, 7]}", "{questIds: [4, 6, 7]}",
     "presentation/quests.yaml:12: quest 4 is listed here, in entry 2 of _questIdsOnIndices, and at "
     "presentation/quests.yaml:12, in entry 1, so while it is open the journal tells the chapter's stages out of "
     "turn; list each quest in the one entry whose stage holds while it is open"),
    ("presentation/quests.yaml", "{questIds: [6, 7]}", "{questIds: [6, 77]}",
     "presentation/quests.yaml:12: entry 2 of _questIdsOnIndices names quest 77, but no quest has that id, so the "
     "chapter's description never tells its stage 2 for it; name a quest of chapter 1 (1, 2, 3, 4, 5, 6, 7)"),
    # A text of nothing, and a name longer than the ribbon that heads the trade dialog.
    ("texts/conversations.yaml", "    de: Viele Bäume.", "    de: ''",
     "texts/conversations.yaml:275: the text 'talk.forester.chat.2' in 'de' is empty, so the game shows an empty "
     "line, button or title; write the text"),
    ("texts/resources.yaml", "resource.stone.name: {en: Stone,",
     "resource.stone.name: {en: Stone from the quarry beyond the hills and the river,",
     "texts/resources.yaml:21: the text 'resource.stone.name' is a resource's name (presentation/resources.yaml:27), "
     "which heads a shop's trade dialog on its ribbon, but it is longer than the ribbon can show, 580 by 86 at a size "
     "of 31.2, and its end would be cut off; shorten it"),
]

# ([(file, text, change)], warning): what may be meant packs, and is said.
WARNINGS = [
    # Honey that only an earlier quest's reward gives packs, with the warning that it finishes the task early.
    ([NO_HONEY, ("tables/quests.yaml", "reward: [{resourceId: 5, amount: 3}]", "reward: [{resourceId: 11, amount: 2}]")],
     "tables/quests.yaml:32: warning: this reward of quest 5 gives 2 of resource 11 (honey), which already finishes "
     "task 602 (tables/questTasks.yaml:27) of quest 6, a later quest, before it starts; give less, or ask that task "
     "for more"),
    ([("world/village/ending.yaml", "              - IsQuestActiveNode: {InQuestId: 7}\n", "")],
     "world/village/ending.yaml:12: warning: this waits while any of the quests 1, 2, 3, 4, 5, 6 of chapter 1 is "
     "open, but not while quest 7 of it is, so what follows plays while that may still be open; add an "
     "IsQuestActiveNode for it here, if it should wait for it too"),
    ([("tables/quests.yaml", CARROT_REWARD, "    reward: [{resourceId: 5, amount: 3}, {resourceId: 12, amount: 1}]")],
     "tables/quests.yaml:32: warning: this reward of quest 5 gives 1 of resource 12 (silverBell), which already "
     "finishes task 701 (tables/questTasks.yaml:30) of quest 7, a later quest, before it starts; give less, or ask "
     "that task for more"),
    ([("tables/quests.yaml", CARROT_REWARD, CARROT_REWARD + "\n    stickerReward: [{stickerId: 2}]")],
     "tables/quests.yaml:33: warning: this reward of quest 5 gives sticker 2, which opens the way of task 701 "
     "(tables/questTasks.yaml:30) of quest 7: scene 3 of treasure 1, before that quest starts; give the sticker at "
     "the quest that comes just before it, or have quest 7 open right after quest 5"),
    ([("world/village/ending.yaml", "IsQuestActiveNode: {InQuestId: 3}", "IsQuestActiveNode: {InQuestId: 88}")],
     "world/village/ending.yaml:12: warning: this waits while any of the quests 1, 2, 4, 5, 6, 7 of chapter 1 is "
     "open (it names 88 too, which no quest has as its id), but not while quest 3 of it is, so what follows plays "
     "while that may still be open; add an IsQuestActiveNode for it here, if it should wait for it too"),
    # A side quest, which may be finished before the later one starts.
    ([("tables/quests.yaml", "    requirements: {questId: 5}\n", "    requirements: {questId: 3}\n"),
      ("tables/quests.yaml", CARROT_REWARD, "    reward: [{resourceId: 5, amount: 3}, {resourceId: 12, amount: 1}]\n"
                                            "    stickerReward: [{stickerId: 2}]")],
     "tables/quests.yaml:32: warning: this reward of quest 5 gives 1 of resource 12 (silverBell), which already "
     "finishes task 701 (tables/questTasks.yaml:30) of quest 7, if quest 5 is finished before that quest starts; give "
     "less, or ask that task for more\n"
     "tables/quests.yaml:33: warning: this reward of quest 5 gives sticker 2, which opens the way of task 701 "
     "(tables/questTasks.yaml:30) of quest 7: scene 3 of treasure 1, before that quest starts; give the sticker at the "
     "quest that comes just before it, or have quest 7 open right after quest 5"),
    # Two crops of one seed, whose rows in the seed chooser differ at most in their growth times.
    ([("tables/fieldRecipes.yaml", "inputResource: {resourceId: 7,", "inputResource: {resourceId: 5,")],
     "tables/fieldRecipes.yaml:18: warning: fieldRecipeType 2 is sown with resource 5 (carrotSeeds), as "
     "fieldRecipeType 1 (tables/fieldRecipes.yaml:4) is, so that the seed chooser shows two rows with that seed's icon "
     "and amount, told apart only by their growth times, 40 and 55 seconds, and which crop a row grows shows only in "
     "its menu; give each crop a seed of its own"),
    ([("tables/fieldRecipes.yaml", "inputResource: {resourceId: 7,", "inputResource: {resourceId: 5,"),
      ("tables/fieldRecipes.yaml", "growthTime: 55", "growthTime: 40")],
     "tables/fieldRecipes.yaml:18: warning: fieldRecipeType 2 is sown with resource 5 (carrotSeeds), as "
     "fieldRecipeType 1 (tables/fieldRecipes.yaml:4) is, so that the seed chooser shows two identical rows, each with "
     "that seed's icon and amount and 40 seconds to grow, and which crop a row grows shows only in its menu; give each "
     "crop a seed of its own"),
    ([("tables/merchants.yaml", "{resourceId: 8, cost: {resourceId: 1, amount: 14}}",
       "{resourceId: 8, cost: {resourceId: 1, amount: 140}}")],
     "tables/merchants.yaml:13: warning: a harvest of fieldRecipeType 2 (tables/fieldRecipes.yaml:13) sells here for "
     "280 of resource 1 (coin), 35 times the 8 that its seed costs (tables/merchants.yaml:9), so that a few harvests "
     "make every other way to earn pointless; pay less for resource 8 (pumpkin), or ask more for its seed"),
    ([("tables/merchants.yaml", "    stockItem:\n", "    stockItem:\n      - {resourceId: 12, cost: {resourceId: 1, amount: 50}}\n")],
     "tables/merchants.yaml:8: warning: merchantType 1 sells resource 12 (silverBell), which task 701 "
     "(tables/questTasks.yaml:30) of quest 7 sends the player to find in treasure 1 (tables/treasures.yaml:3), so "
     "that it can be bought before the quest begins; sell something else, or ask that task for another resource"),
    ([("audio/sounds.yaml", "    clips: [art/sounds/plow]", "    clips: [art/sounds/tune]")],
     "audio/sounds.yaml:19: warning: the sound sounds/definitions#plow plays art/sounds/tune for 45 seconds (2.0 MB), "
     "and a sound of sounds: is a one-shot, played whole each time and over itself; cut it to 10 seconds or less, "
     "give it shouldLoop: true if it is a loop, or play it on an AudioSource, as audio/loop does"),
    ([("tables/merchants.yaml", "{resourceId: 2, cost: {resourceId: 1, amount: 1}}    # wood",
       "{resourceId: 2, cost: {resourceId: 1, amount: 100}}")],
     "tables/merchants.yaml:14: warning: a gather of resource 2 (wood) sells here for 300 of resource 1 (coin), 37 "
     "times the 8 of the dearest thing that a shop sells for it, resource 7 (pumpkinSeeds) (tables/merchants.yaml:9), "
     "so that gathering, which costs nothing, makes every other way to earn pointless; pay less for it"),
    # One answer of Fenna's choice ends the talk, which a rude answer that the player can take back may mean.
    ([("conversations/forester/gate.yaml", "gate.4, _state: Sad}}\n", "gate.4, _state: Sad}}\n          - Finish: true\n")],
     "conversations/forester/gate.yaml:17: warning: this way through conversations/forester/gate ends before it "
     "completes questTaskType 601 (tables/questTasks.yaml:26), so the task stays open and the character offers the "
     "conversation again; if its lines ask for the next step, go on to the CompleteQuestTaskConversationNode on this "
     "way too"),
    # A GoTo reaches the completion after a Finish, which the other answer's way comes to first.
    ([("conversations/forester/gate.yaml", GATE_TALK, GATE_TALK.split("nodes:\n")[0] + """nodes:
  - SayNode: {_statement: {_key: texts#talk.forester.gate.1, _state: Angry}}
  - ConversationMultipleChoiceNode:
      availableChoices: [texts#talk.forester.gate.2, texts#talk.forester.gate.3]
      outputs:
        - [GoTo: agreed]
        - [SayNode: texts#talk.forester.gate.5]
  - SayNode: texts#talk.forester.gate.7
  - Finish: true
  - SayNode: {label: agreed, _statement: texts#talk.forester.gate.6}
  - CompleteQuestTaskConversationNode:
      InQuestTask: presentation/quests#task601
      else: [SayNode: texts#talk.tryAgain, Finish: false]
""")],
     "conversations/forester/gate.yaml:13: warning: this way through conversations/forester/gate ends before it "
     "completes questTaskType 601 (tables/questTasks.yaml:26), so the task stays open and the character offers the "
     "conversation again; if its lines ask for the next step, go on to the CompleteQuestTaskConversationNode on this "
     "way too"),
    # Two quests that the journal may show alike.
    ([("texts/quests.yaml", "quest.marketDay.title: {en: Market Day, de: Markttag}",
       "quest.marketDay.title: {en: Market Day, de: Eine Naschkatze}")],
     "presentation/quests.yaml:310: warning: this quest is titled \"Eine Naschkatze\" in de, as "
     "presentation/quests#marketDay is, so the player cannot tell the two apart in the journal; give each quest a "
     "title of its own"),
    ([("presentation/quests.yaml", "  sweetTooth:\n    asset: QuestBalancingAsset\n    _id: 6\n",
       "  sweetTooth:\n    asset: QuestBalancingAsset\n    _id: 7\n"),
      ("presentation/quests.yaml", "  silverBell:\n    asset: QuestBalancingAsset\n    _id: 7\n",
       "  silverBell:\n    asset: QuestBalancingAsset\n    _id: 6\n")],
     "presentation/quests.yaml:309: warning: this presentation is named for quest 6 (sweetTooth, "
     "tables/quests.yaml:33), but its _id is 7, the row of quest 7 (silverBell), so the journal shows it for that "
     "quest, and the two quests may swap titles; make _id 6, if it is meant for sweetTooth\n"
     "presentation/quests.yaml:363: warning: this presentation is named for quest 7 (silverBell, "
     "tables/quests.yaml:40), but its _id is 6, the row of quest 6 (sweetTooth), so the journal shows it for that "
     "quest, and the two quests may swap titles; make _id 7, if it is meant for silverBell"),
    # A text that YAML cuts at a comment, and doubled braces that a text without placeholders shows.
    ([("texts/conversations.yaml", "    en: Lots of trees.", "    en: Lots of trees # and wolves.")],
     "texts/conversations.yaml:274: warning: the text \"Lots of trees\" stops at \" #\", which begins a comment, so "
     "\"# and wolves.\" is left out of it; quote the whole text, as in \"Lots of trees # and wolves.\", or set a "
     "comment off with two spaces"),
    ([("texts/conversations.yaml", "    en: Nice forest.", '    en: "Nice {{forest}}."')],
     "texts/conversations.yaml:263: warning: the text 'talk.forester.hello.2' in 'en' has no placeholder, so the game "
     "shows it as written, with both braces of each \"{{\" and \"}}\"; write one brace"),
]

# (why it plays, [(file, text, change)]): each must still pack, with nothing said.
PLAYABLE = [
    ("the bell's chest needing a sticker that an earlier quest gives",
     [("tables/treasures.yaml", "    sceneId: 3\n", "    sceneId: 3\n    requirements: {stickerId: 2}\n")]),
    ("a choice that the button draws smaller, but whole",
     [("texts/conversations.yaml", "    en: It is for the silver bell!",
       "    en: It is for the silver bell that rang over the lake every evening, please!")]),
    ("a line that wraps, for its box grows with it", [("texts/conversations.yaml", "    en: Gate is shut. Rules.",
                                                       "    en: Gate is shut. " + LONG)]),
    ("a field's sign that pops in from nothing", [("farming/fields/field.yaml", "        - name: Sign\n",
                                                    "        - name: Sign\n          scale: 0\n")]),
    ("a resource that its spawn grows from nothing", [("farming/gathering/models/resource.yaml",
                                                        "  layer: Interactable\n",
                                                        "  layer: Interactable\n  scale: 0\n")]),
    ("a long line with no choices under it, which has their room",
     [("texts/conversations.yaml", "    en: Stay on the path.", "    en: Stay on the path. " + " ".join([LONG] * 2))]),
    ("a choice as long as a give choice that is too long with its amount",
     [("texts/conversations.yaml", "    en: It is for the silver bell!", "    en: " + LONG[:119])]),
    ("a canvas that the conversation's view scales", [("ui/conversation/dialog.yaml", "      from: ui/kit/view\n",
                                                       "      from: ui/kit/view\n      scale: 0\n")]),
    ("a canvas placed in a scene, which its scaler sizes", [("world/village/ending.yaml",
                                                              "      from: tutorial/banner\n",
                                                              "      from: tutorial/banner\n      scale: 0\n")]),
    ("a task's title that names its parameter text",
     [("texts/quests.yaml", "task.603.title: {en: Bring Fenna the honey, de: Bring Fenna den Honig}",
       'task.603.title: {en: "Bring Fenna the {0}", de: "Bring Fenna den {0}"}'),
      ("presentation/quests.yaml", "    _titleLocaKeyRef: !guid texts#task.603.title\n",
       "    _titleLocaKeyRef: !guid texts#task.603.title\n    _firstParamLocaKeyRef: !guid texts#resource.honey.name\n")]),
    ("a full inventory's message with the amount and the resource's name",
     [("texts/resources.yaml", "{en: You cannot carry any more honey., de: Mehr Honig kannst du nicht tragen.}",
       '{en: "You cannot carry {0} more {1}.", de: "{0} {1} kannst du nicht mehr tragen."}')]),
    ("wood still comes from the forest when the village's wood is hidden all day",
     [("tables/gatherGroups.yaml", "    spawnResetTime: 60\n    gatherItem: [{resourceId: 2,",
       '    spawnResetTime: 60\n    hideOnDaytimeIds: "1, 2, 3, 4"\n    gatherItem: [{resourceId: 2,')]),
    ("honey that shows only at night is filled at night", [HONEY, ("tables/gatherGroups.yaml", HONEY_GROUP,
                                                                  HONEY_GROUP.replace("gatherItem", 'hideOnDaytimeIds: '
                                                                                      '"1, 2, 3"\n    gatherItem'))]),
    ("a group that may fill no spot on one refill fills some on another",
     [HONEY, ("tables/gatherGroups.yaml", HONEY_SPOTS, HONEY_SPOTS.replace("iDailyRespawnMin: 3", "iDailyRespawnMin: 0"))]),
    ("no task needs the village's berries, which never fill",
     [("tables/gatherGroups.yaml", "iDailyRespawnMin: 2\n    iDailyRespawnMax: 3\n    spawnResetTime: 60\n    hide",
       "iDailyRespawnMin: 0\n    iDailyRespawnMax: 0\n    spawnResetTime: 60\n    hide")]),
    ("the honey to give is sold at the market", [NO_HONEY, ("tables/merchants.yaml", "    stockItem:\n",
                                                            "    stockItem:\n      - {resourceId: 11, cost: "
                                                            "{resourceId: 1, amount: 12}}\n")]),
    ("the honey to give lies in the old trunk", [NO_HONEY, ("tables/treasures.yaml", "{resourceId: 7, amount: 3}]",
                                                             "{resourceId: 11, amount: 3}]")]),
    ("the well's talk is completed in a conversation that it plays within itself",
     [("conversations/gardener/well.yaml", WELL_DONE,
       "  - SubConversationTree: {_conversation: !guid conversations/gardener/wellDone}\n"),
      ("conversations/gardener/wellDone.yaml", None, "asset: ConversationTree\nactors: {Rosalie: "
       "conversations/actors/gardener, Player: conversations/actors/player}\nActorStartSpots: [1, 0]\nnodes:\n" +
       WELL_DONE)]),
    ("the gardener, who offers nothing while Fenna names her price, is hidden then",
     [("presentation/quests.yaml", HIDE_AT_601, HIDE_AT_601.replace("\n    _internalState", "\n    "
                                                                    "_characterLocations: [{CharacterId: 1, "
                                                                    "ShouldHideCharacter: true}]\n    _internalState"))]),
    ("Fenna's talk, once completed, goes on to the honey that is then the quest's task",
     [("tables/questTasks.yaml", "nextTaskId: 602, taskTalkToNpc", "nextTaskId: 603, taskTalkToNpc"),
      ("conversations/forester/gate.yaml", GATE_END, GATE_END + "  - QuestGiveToNode:\n      InQuestTask: "
       "presentation/quests#task603\n      InYesKey: texts#talk.forester.honey.2\n      InNoKey: "
       "texts#talk.forester.honey.3\n      outputs: [[], [Finish: true]]\n  - CompleteQuestTaskConversationNode:\n"
       "      InQuestTask: presentation/quests#task603\n      else: [SayNode: texts#talk.tryAgain, Finish: false]\n")]),
    ("a give choice with only its yes written, whose no ends the talk",
     [("conversations/forester/honey.yaml", "      outputs:\n        - []\n" + HONEY_NO, "")]),
    ("a gather spot a step beside a field", [("world/village/gathering.yaml", "position: [-5.5, 0, 5]",
                                              "position: [-20, 0, 9]")]),
    ("a gather spot turned to face a field's corner, whose box would meet the field's only if it were upright",
     [("world/village/gathering.yaml", "position: [-5.5, 0, 5]\n      rotation: [0, 180, 0]",
       "position: [-15.9, 0, 7.1]\n      rotation: [0, 45, 0]")]),
    ("texts that the game shows as written: umlauts, quotes and dashes, a lone '&' and '<'",
     [("texts/resources.yaml", "{en: Liquid gold!", "{en: Sweet \u201cliquid\u201d gold \u2013 M\u00fcller's & <5 left!")]),
    ("XP of a quest, a harvest and a gather that carries a player across two levels, each chosen in turn",
     [("tables/quests.yaml", "    xpReward: 80", "    xpReward: 300"),
      ("tables/fieldRecipes.yaml", "xpReward: 30", "xpReward: 300"),
      ("tables/gatherGroups.yaml", "weight: 1, xpReward: 8", "weight: 1, xpReward: 90")]),
    ("an '&' before a word and a ';' that is no entity",
     [("texts/resources.yaml", "{en: Liquid gold!", "{en: Fish&chips; and R&D;!")]),
    ("actors at spot -1 stand on the spot of their number, 0 and 1",
     [("conversations/gardener/bye.yaml", "ActorStartSpots: [1, 0]", "ActorStartSpots: [-1, -1]")]),
    ("a timed choice answers with its last answer when time runs out, though each is disabled",
     [("conversations/gardener/chat.yaml",
       "      availableChoices:\n        - texts#talk.gardener.chat.2\n        - texts#talk.gardener.chat.3\n"
       "        - statement: texts#talk.gardener.chat.4\n",
       "      availableTime: 5\n      availableChoices:\n"
       "        - statement: {_key: texts#talk.gardener.chat.2, _disabled: true}\n"
       "        - statement: {_key: texts#talk.gardener.chat.3, _disabled: true}\n"
       "        - statement: {_key: texts#talk.gardener.chat.4, _disabled: true}\n")]),
    ("a give choice whose yes completes the task and ends, and whose no goes on to a goodbye",
     [("conversations/forester/honey.yaml", HONEY_TALK[HONEY_TALK.index("  - QuestGiveToNode:"):], """  - QuestGiveToNode:
      InQuestTask: presentation/quests#task603
      InYesKey: texts#talk.forester.honey.2
      InNoKey: texts#talk.forester.honey.3
      outputs:
        - - CompleteQuestTaskConversationNode:
              InQuestTask: presentation/quests#task603
              OutQuestCompleted: $quest
              else: [SayNode: texts#talk.tryAgain, Finish: false]
          - ShowQuestRewardDialogNode: {InQuest: $quest}
          - SayNode: texts#talk.forester.honey.7
          - Finish: true
        - - SayNode: {_statement: {_key: texts#talk.forester.honey.4, _state: Sad}}
  - SayNode: {_statement: {_key: texts#talk.forester.honey.6, _state: Blush}}
""")]),
    ("a conversation within another swaps in its own actors, and then the other's again",
     [("conversations/gardener/chat.yaml", "conversations/gardener/legend", "conversations/forester/lakeHint")]),
    ("a conversation that plays itself again on one way, and closes on the other",
     [("conversations/gardener/chat.yaml", CHAT_TALK, ROSALIE + """  - SayNode: texts#talk.gardener.chat.1
  - ConversationMultipleChoiceNode:
      availableChoices: [texts#talk.gardener.chat.2, texts#talk.gardener.chat.3]
      outputs:
        - [ConversationCloseNode: {}]
        - []
  - SubConversationTree: {_conversation: !guid conversations/gardener/chat}
""")]),
    ("a nested conversation that ends with Finish: false ends the one that played it",
     [("conversations/gardener/bye.yaml", BYE_LINE, BYE_LINE + SUB.format("gardener/byeAgain") + SUB.format("gardener/bye")),
      ("conversations/gardener/byeAgain.yaml", None, ROSALIE + "  - SayNode: texts#talk.bye\n  - Finish: false\n")]),
    ("quest 6 in two entries of _questIdsOnIndices: the last one's stage shows, as without the first",
     [("presentation/quests.yaml", "[{questIds: [4, 5]}, {questIds: [6, 7]}]",
       "[{questIds: [4, 5, 6]}, {questIds: [6, 7]}]")]),
    ("two answers of one text that never show together, with three shown at most under a long line",
     [("conversations/gardener/chat.yaml", "        - texts#talk.gardener.chat.3\n",
       "        - {statement: texts#talk.gardener.chat.3, condition: {IsQuestActiveNode: {InQuestId: 1}}}\n"
       "        - {statement: texts#talk.gardener.chat.3, condition: {IsQuestActiveNode: {InQuestId: 7}}}\n"),
      ("conversations/gardener/chat.yaml", "        - - SubConversationTree",
       "        - - SayNode: texts#talk.bye\n        - - SubConversationTree")]),
    ("the female opening line of a player who is always female",
     [("presentation/quests.yaml", WELCOME_OPENING,
       WELCOME_OPENING.replace("Opening", "HasFemaleOpeningLine: true\n        FemaleOpening"))]),
    ("a text in a named colour and a size relative to its own",
     [("texts/resources.yaml", "resource.honey.name: {en: Honey,",
       "resource.honey.name: {en: <color=green><size=120%>Honey</size></color>,")]),
    ("Fenna's small talk goes back to her greeting, whose goodbye ends it",
     [("conversations/forester/chat.yaml", "chat.3, _state: Happy}}\n", "chat.3, _state: Happy}}\n" +
       SUB.format("forester/hello"))]),
]


def check(sample, build, folder):
    sources = folder / "sample"
    shutil.copytree(sample, sources)
    packed = pack(build, sources, folder / "sound")
    assert (packed.returncode, packed.stderr) == (0, ""), packed.stderr

    faults = [changes[0] if len(changes) == 1 else [tuple(changes)] for *changes, _ in FAULTS]
    for changes, (*_, message), (code, said, wrote) in zip(faults, FAULTS, pack_each(build, sources, folder, faults)):
        assert (code, said) == (1, message + "\n"), f"{changes[-1][2]!r}:\n{said}"
        assert not wrote, f"{changes[-1][2]!r}: something was written"
    print(f"Refused {len(FAULTS)} mistakes in a copy of the sample at their lines, and nothing that follows from them.")

    warned = pack_each(build, sources, folder, [changes for changes, _ in WARNINGS])
    for (changes, warning), (code, said, _) in zip(WARNINGS, warned):
        assert (code, said) == (0, warning + "\n"), f"{changes[0][2]!r}:\n{said}"
    print(f"Packed {len(WARNINGS)} changes that may be meant, each with its warning.")

    for (why, _), (code, said, _) in zip(PLAYABLE, pack_each(build, sources, folder, [c for _, c in PLAYABLE])):
        assert (code, said) == (0, ""), f"{why}:\n{said}"
    print(f"Packed {len(PLAYABLE)} changes that play, with nothing said.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        check(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve(), Path(temporary))
