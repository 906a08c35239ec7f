#pragma once
// Every sound of the game by name. The value is the id MusicMgr::playMusic takes and the slot of
// the sound in "Music/MusicData.xml"; the names follow that file's keys. Ids below
// SoundFirstMusic are short effects, the rest looping background music.
enum SoundId : int {
    SoundTouchButton = 0,       // touch down on any button
    SoundFallIn = 1,            // a dialog drops in
    SoundSlideIn = 2,           // the level target banner slides in
    SoundSlideOut = 3,          // ... and out
    SoundTipsEffect = 4,        // tips; a reshuffle; a purchase result
    SoundConsumeLife = 5,       // power spent on the stage map
    SoundUsePropCrush = 6,      // the hammer strikes
    SoundUsePropBrush = 7,      // the brush paints
    SoundCandyCombo1 = 8,       // .. SoundCandyCombo12 = 19: the combo counter grows
    SoundCandyCombo12 = 19,
    SoundComboPraise1 = 20,     // .. SoundComboPraise4 = 23: praise at the end of a cascade
    SoundComboPraise4 = 23,
    SoundCandyDrop1 = 24,       // .. SoundCandyDrop4 = 27: a candy lands after a fall
    SoundCandyDrop2 = 25,
    SoundCandyDrop3 = 26,
    SoundCandyDrop4 = 27,
    SoundExchangeFailed = 28,   // a swap that matches nothing goes back
    SoundExchangeDone = 29,     // a swap that matches
    SoundNewStrip = 30,         // a striped candy is made
    SoundNewBomb = 31,          // a wrapped candy is made
    SoundNewColorful = 32,      // a colour bomb is made
    SoundComStripStrip = 33,    // loaded, never played
    SoundComStripBomb = 34,     // striped + wrapped
    SoundComStripColor = 35,    // striped + colour bomb
    SoundComBombBomb = 36,      // wrapped + wrapped; a timed bomb going off
    SoundComBombColor = 37,     // wrapped + colour bomb
    SoundComColorColor = 38,    // colour bomb + colour bomb
    SoundDispelColorful = 39,   // a colour bomb fires
    SoundDispelStrip = 40,      // a striped candy fires
    SoundDispelBomb = 41,       // a wrapped candy blasts
    SoundCreateChocolate = 42,  // chocolate spreads
    SoundDestroyChocolate = 43, // a chocolate is removed
    SoundDestroyLicorice = 44,  // a licorice is removed
    SoundDestroyJelly = 45,     // a jelly layer is removed
    SoundScoreStar1 = 46,       // .. SoundScoreStar3 = 48: the stars of the win dialog
    SoundScoreStar3 = 48,
    SoundUseStepTips = 49,      // bonus time begins (stops the music first)
    SoundStageClear = 50,       // the level is won (stops the music first)
    SoundStageFailed = 51,      // the level is lost (stops the music first)
    SoundResortTips = 52,       // loaded, never played

    SoundFirstMusic = 53,
    SoundSelectStageMusic = 53,  // title and stage map
    SoundModeScoreMusic = 54,    // play, score mode; a restart after a loss
    SoundModeJellyMusic = 55,
    SoundModeTimeMusic = 56,
    SoundModeIngredientsMusic = 57,
    SoundModeCollectMusic = 58,
    SoundStageClearMusic = 59,   // the win dialog
    SoundStageFailedMusic = 60,  // the lose dialog

    SoundCount = 61,
};
